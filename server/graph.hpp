#pragma once

#include <cstdint>
#include <string_view>

#include "server/request.hpp"

namespace server {

class Store;

/// Answers a request to the social graph; `path` is what follows "/graph/". "login" bears the
/// account's secret, every other request the token that it gave.
Reply answerGraph(std::string_view path, const Request& request, Store& store, std::int64_t now);

}  // namespace server
