/*
 * Orders players and matches for display. Both functions work on their own copies and leave the
 * caller's stored data as it was.
 */
#include "online/standings.hpp"

#include <algorithm>
#include <iterator>

#include "online/exchange_sort.hpp"

namespace online {

using data::Partita;
using data::User;

std::vector<User> rankPlayers(const std::vector<User>& users, std::vector<User> previous) {
    std::vector<User> ranking = std::move(previous);
    for (const User& user : users) {
        // With A at 5 and B at 3 before, and now B at 7 and C at 1, the result is B, A, C.
        const auto known = std::ranges::find(ranking, user.id, &User::id);
        if (known == ranking.end()) {
            ranking.push_back(user);
        } else {
            *known = user;
        }
    }
    exchangeSort(ranking, [](const User& a, const User& b) { return a.punti > b.punti; });
    return ranking;
}

GamesList gamesList(std::vector<Partita> partite, std::string_view me, std::int64_t now) {
    // Sorted before it is split, so that the rows are copied into their groups by ascending date.
    exchangeSort(partite, [](const Partita& a, const Partita& b) { return a.date < b.date; });

    GamesList list;
    std::ranges::copy_if(partite, std::back_inserter(list.requests),
                         [&](const Partita& partita) { return data::isRequestTo(partita, me); });

    // Must follow the copying of the requests, which are not accepted yet and would be lost. It
    // also leaves `played` with just the matches in which the player has a side.
    std::erase_if(partite, [&](const Partita& p) { return !p.acc || !data::sideOf(p, me); });
    const auto played = [&](const Partita& p) { return data::uploadOf(p, me).punti > 0; };
    const auto add = [&](auto belongs) {
        std::ranges::copy_if(partite, std::back_inserter(list.matches), belongs);
    };
    add([&](const Partita& p) { return p.date == 0 && !played(p); });
    add([&](const Partita& p) { return p.date == 0 && played(p); });
    // A date of 0 marks a match that is still open. One that ended exactly at the start of the
    // week is left out.
    add([&](const Partita& p) { return p.date != 0 && p.date > data::weekStart(now); });
    return list;
}

}  // namespace online
