/*
 * Looks at challenge matches from one player's point of view and places times within tournament
 * weeks. sideOf finds the side a player holds, and the badge, tally and upload build on it;
 * isAhead compares raw points for hasWon and tallySince. No state is kept, so results depend on
 * the arguments alone.
 */
#include "data/social.hpp"

#include <algorithm>

namespace data {
namespace {

/// Never negative, also before the epoch.
std::int64_t secondsIntoWeek(std::int64_t time) {
    // A C++ remainder takes the dividend's sign, hence the second step: one second before the
    // epoch gives -1, then 604799.
    return ((time - kWeekEpoch) % kWeekSeconds + kWeekSeconds) % kWeekSeconds;
}

bool isAhead(const Partita& partita, std::string_view player) {
    return (partita.g1 == player && partita.p1 > partita.p2) ||
           (partita.g2 == player && partita.p2 > partita.p1);
}

}  // namespace

std::int64_t weekStart(std::int64_t time) {
    return time - kWeekEpoch - secondsIntoWeek(time);
}

std::int64_t secondsLeftInWeek(std::int64_t time) {
    return kWeekSeconds - secondsIntoWeek(time);
}

std::optional<Side> sideOf(const Partita& partita, std::string_view player) {
    if (partita.g1 == player) return Side::First;
    if (partita.g2 == player) return Side::Second;
    return std::nullopt;
}

bool hasWon(const Partita& partita, std::string_view player) {
    // 0 marks a side that has not played, so a lead over it is no win yet.
    return partita.p1 != 0 && partita.p2 != 0 && isAhead(partita, player);
}

bool isRequestTo(const Partita& partita, std::string_view player) {
    return !partita.acc && partita.g2 == player;
}

int challengeBadge(std::span<const Partita> partite, std::string_view player) {
    return static_cast<int>(std::ranges::count_if(partite, [&](const Partita& partita) {
        const auto side = sideOf(partita, player);
        // The two cases exclude each other through `acc`, so no match counts twice.
        return isRequestTo(partita, player) || (partita.acc && side && partita.points(*side) == 0);
    }));
}

Tally tallySince(std::span<const Partita> partite, std::string_view player, std::int64_t start) {
    Tally tally;
    for (const Partita& partita : partite) {
        // Unfinished matches have date 0 and drop out for any start from 0 up.
        if (partita.date <= start) continue;
        ++tally.g;
        // A draw raises only `g`.
        if (partita.p1 == partita.p2 || !sideOf(partita, player)) continue;
        ++(isAhead(partita, player) ? tally.v : tally.p);
    }
    return tally;
}

MatchUpload uploadOf(const Partita& partita, std::string_view player) {
    const auto side = sideOf(partita, player);
    return {.partita = partita.id,
            .punti = side ? partita.points(*side) : 0,
            .post = side.value_or(Side::First),
            .acc = partita.acc};
}

}  // namespace data
