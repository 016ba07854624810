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
    /// Open at the same time; further clients wait in the system's queue.
    std::size_t connections = 1024;
};

/// HTTP/1.1, one request for each connection. One thread waits on all connections at once, so a
/// slow client holds a connection but never a worker; each whole request goes to the first free
/// worker.
class HttpFront {
public:
    using Worker = std::function<Reply(const Request&)>;

    /// Answers from the return until destruction. Throws `std::runtime_error` when it cannot
    /// listen on the address.
    HttpFront(const std::string& host, int port, std::vector<Worker> workers, FrontLimits limits);
    ~HttpFront();

    int port() const;

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace server
