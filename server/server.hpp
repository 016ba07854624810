#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "server/clock.hpp"

namespace server {

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 picks a free one.
    std::filesystem::path dataDir;
    Clock clock = systemClock();
    /// How long a client may take to send its request, and again to take the reply.
    std::chrono::milliseconds patience{5000};
    /// Each answers its own connections on a connection of its own to the database.
    std::size_t threads = 16;
};

/// The game server, answering on threads of its own from construction to destruction.
class Server {
public:
    /// Returns once requests are answered. Throws `std::runtime_error` when the data folder or the
    /// address cannot be used.
    explicit Server(const Options& options);
    ~Server();

    int port() const { return port_; }
    /// "http://HOST:PORT"
    const std::string& address() const { return address_; }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    int port_;
    std::string address_;
};

}  // namespace server
