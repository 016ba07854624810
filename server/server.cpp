#include "server/server.hpp"

#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "server/http_front.hpp"
#include "server/service.hpp"
#include "server/store.hpp"

namespace server {
namespace {

/// Workers only compute, since the front does all the waiting on clients.
constexpr std::size_t kWorkers = 8;

std::string addressOf(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port);
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : service(options.clock) {
        std::vector<HttpFront::Worker> workers;
        for (std::size_t i = 0; i < kWorkers; ++i) {
            Store& store = *stores.emplace_back(std::make_unique<Store>(options.dataDir, writer));
            workers.emplace_back(
                [this, &store](const Request& request) { return service.answer(request, store); });
        }
        front.emplace(options.host, options.port, std::move(workers),
                      FrontLimits{.patience = options.patience});
    }

    Service service;
    std::mutex writer;
    /// A connection to the database for each worker.
    std::vector<std::unique_ptr<Store>> stores;
    std::optional<HttpFront> front;  // Last, so that its threads stop first.
};

Server::Server(const Options& options)
    : parts_(std::make_unique<Parts>(options)),
      port_(parts_->front->port()),
      address_(addressOf(options.host, port_)) {}

Server::~Server() = default;

}  // namespace server
