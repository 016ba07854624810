#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/request.hpp"

namespace server {

struct FrontLimits {
    /// From a connection's start to the end of its request, and again for taking the reply; so a
    /// client that trickles its request is cut off however steadily it sends.
    std::chrono::milliseconds patience{5000};
    /// Open at the same time, shared among the workers; further clients wait in the system's
    /// queue.
    std::size_t connections = 1024;
};

/// HTTP/1.1, one request for each connection. Each worker's thread waits on all its connections at
/// once and answers each whole request itself, so a slow client holds a connection but never a
/// thread, and a request passes from no thread to another.
class HttpFront {
public:
    using Worker = std::function<Reply(const Request&)>;

    /// Answers from the return until destruction. Throws `std::runtime_error` when it cannot
    /// listen on the address.
    HttpFront(const std::string& host, int port, std::vector<Worker> workers, FrontLimits limits);
    ~HttpFront();

    int port() const { return port_; }

private:
    class Reactor;

    int listener_;
    int port_ = 0;
    int stop_ = -1;
    std::vector<std::unique_ptr<Reactor>> reactors_;
};

}  // namespace server
