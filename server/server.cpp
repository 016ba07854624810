#include "server/server.hpp"

#include <chrono>
#include <future>
#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "server/service.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kThreads = 8;
/// How long a silent client can hold a thread, and with it the server's stop.
constexpr time_t kPatienceSeconds = 2;

std::string addressOf(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port);
}

/// The library's default, SO_REUSEPORT, would let two servers share a port and split its players.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string bearerOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

}  // namespace

class Server::Listener : httplib::Server {
public:
    explicit Listener(const server::Options& options) : service_(options.dataDir, options.clock) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_socket_options(reuseAddressOnly);
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kPatienceSeconds);
        set_read_timeout(kPatienceSeconds);
        // No request has a body. Ordinary routes would wait for one after a POST without a length.
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            answer(in, out);
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override { stop(); }

    /// Returns the port.
    int start(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error("cannot listen on " + addressOf(host, port));
        // A game asks for all its friends' pictures at once; the library's queue holds five.
        ::listen(svr_sock_, SOMAXCONN);
        loop_ = std::async(std::launch::async, [this] { listen_after_bind(); });
        // A stop that came before the loop runs would be lost.
        while (!is_running() && loop_.wait_for(1ms) == std::future_status::timeout) continue;
        return bound;
    }

private:
    void answer(const httplib::Request& in, httplib::Response& out) {
        const Reply reply = service_.answer({.method = in.method,
                                             .path = in.path,
                                             .query = in.params,
                                             .origin = "http://" + in.get_header_value("Host"),
                                             .bearer = bearerOf(in)});
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType);
    }

    Service service_;
    std::future<void> loop_;  // Last, so that the loop has ended before the service goes.
};

Server::Server(const Options& options)
    : listener_(std::make_unique<Listener>(options)),
      port_(listener_->start(options.host, options.port)),
      address_(addressOf(options.host, port_)) {}

Server::~Server() = default;

}  // namespace server
