#pragma once

#include <filesystem>
#include <mutex>

#include "server/clock.hpp"
#include "server/request.hpp"
#include "server/store.hpp"

namespace server {

/// Everything the server does, without the sockets.
class Service {
public:
    /// Throws when the database in `dataDir` cannot be used.
    Service(const std::filesystem::path& dataDir, Clock clock);

    /// Answers any request, from any thread; never throws.
    Reply answer(const Request& request);

private:
    Reply route(const Request& request);
    Reply picture(std::string_view file);

    std::mutex mutex_;
    Store store_;
    Clock clock_;
};

}  // namespace server
