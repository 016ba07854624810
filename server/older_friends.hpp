#pragma once

#include <cstdint>
#include <string_view>

#include "server/request.hpp"

namespace server {

class Store;

/// The friends call of the game's first server, at the root path: the same question, and the
/// same answer, as today's. `rest` is what follows the call's name.
Reply answerOlderCall(std::string_view rest, const Request& request, Store& store,
                      std::int64_t now);

}  // namespace server
