#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/social.hpp"

namespace online {

/// The week's ranking, best first: an entry's `pos` is its index plus 1. `users` replace their
/// entries of the `previous` ranking, or join at its end, before it is sorted; nobody drops out.
std::vector<data::User> rankPlayers(const std::vector<data::User>& users,
                                    std::vector<data::User> previous = {});

/// The rows of the Games list, each kind in the order shown.
struct GamesList {
    /// Challenges that the player has received and not yet accepted.
    std::vector<data::Partita> requests;
    /// Accepted matches: his turn, then waiting for the opponent, then finished this week.
    std::vector<data::Partita> matches;
};

/// `now` is the game's clock in Unix seconds. Opponents are not looked up: the list leaves out the
/// rows of those it does not know.
GamesList gamesList(std::vector<data::Partita> partite, std::string_view me, std::int64_t now);

}  // namespace online
