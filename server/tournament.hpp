#pragma once

#include <cstdint>
#include <string_view>

#include "server/request.hpp"

namespace server {

class Store;

/// Answers one of the game's six endpoints, given by its file name, at the Unix time `now`.
Reply answerTournament(std::string_view endpoint, const Request& request, Store& store,
                       std::int64_t now);

}  // namespace server
