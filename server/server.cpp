/*
 * Puts the running server together: one `Service` shared by all workers, a `Store` for each
 * worker, the HTTP front that calls them, and a thread that checkpoints the database. The stores
 * share one `writer` mutex, so their writes take turns. Construction starts the threads, and
 * destroying `Parts` ends them.
 */
#include "server/server.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "server/http_front.hpp"
#include "server/service.hpp"
#include "server/store.hpp"

namespace server {
namespace {

constexpr auto kCheckpointPeriod = std::chrono::seconds(1);

std::string addressOf(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port);
}

}  // namespace

// Members are destroyed in reverse order, so the threads are gone before the stores, mutex and
// service they use. Keep the two members with threads last.
struct Server::Parts {
    explicit Parts(const Options& options) : dataDir(options.dataDir), service(options.clock) {
        std::vector<HttpFront::Worker> workers;
        for (std::size_t i = 0; i < std::max<std::size_t>(1, options.threads); ++i) {
            // The reference stays valid while the vector grows, because only the pointers move.
            Store& store = *stores.emplace_back(std::make_unique<Store>(options.dataDir, writer));
            workers.emplace_back(
                [this, &store](const Request& request) { return service.answer(request, store); });
        }
        front.emplace(options.host, options.port, std::move(workers),
                      FrontLimits{.patience = options.patience});
        checkpointer = std::jthread([this](const std::stop_token& stop) { checkpointUntil(stop); });
    }

    void checkpointUntil(const std::stop_token& stop) {
        Store store(dataDir, writer);
        std::mutex mutex;
        std::condition_variable_any stopped;
        for (std::unique_lock lock(mutex); !stop.stop_requested();) {
            // The condition is never true, so this ends after the period or as soon as a stop is
            // requested. In the latter case one last checkpoint still follows.
            stopped.wait_for(lock, stop, kCheckpointPeriod, [] { return false; });
            try {
                store.checkpoint();
            } catch (const std::exception& error) {
                fmt::print(stderr, "fennimax-server: a checkpoint failed: {}\n", error.what());
            }
        }
    }

    std::filesystem::path dataDir;
    Service service;
    std::mutex writer;
    /// A connection to the database for each worker.
    std::vector<std::unique_ptr<Store>> stores;
    std::optional<HttpFront> front;  // Its threads and the checkpoint's stop first.
    std::jthread checkpointer;
};

// The port is asked of the front, as the option may be 0. `port_` must be declared before
// `address_`, which is built from it.
Server::Server(const Options& options)
    : parts_(std::make_unique<Parts>(options)),
      port_(parts_->front->port()),
      address_(addressOf(options.host, port_)) {}

Server::~Server() = default;

}  // namespace server
