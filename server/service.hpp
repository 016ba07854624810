#pragma once

#include <cstdint>
#include <mutex>

#include "server/clock.hpp"
#include "server/request.hpp"

namespace server {

class Store;

/// Everything the server does, without the sockets.
class Service {
public:
    explicit Service(Clock clock) : clock_(std::move(clock)) {}

    /// Answers any request on the calling thread's own connection to the database; never throws.
    Reply answer(const Request& request, Store& store);

private:
    std::int64_t now();

    std::mutex clockMutex_;
    Clock clock_;
};

}  // namespace server
