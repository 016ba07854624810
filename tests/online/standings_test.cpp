/*
 * Pins down the order of the player ranking and of the games list, on plain records with neither
 * network nor database.
 */
#include "online/standings.hpp"

#include <gmock/gmock.h>

namespace online {
namespace {

using testing::ElementsAre;

template <class Record>
auto ids(const std::vector<Record>& records) {
    std::vector<decltype(Record::id)> all;
    for (const Record& record : records) all.push_back(record.id);
    return all;
}

TEST(Standings, TiesFallAsTheExchangeLeavesThemAndARefreshStartsFromTheLastRanking) {
    // X changes places with Z, the first to beat it, and so ends behind Y, giving Z, Y, X. A
    // stable sort would give Z, X, Y and fail here.
    const auto first =
        rankPlayers({{.id = "X", .punti = 1}, {.id = "Y", .punti = 1}, {.id = "Z", .punti = 2}});
    EXPECT_THAT(ids(first), ElementsAre("Z", "Y", "X"));
    EXPECT_THAT(ids(rankPlayers({{.id = "New", .punti = 1}, {.id = "X", .punti = 1}}, first)),
                ElementsAre("Z", "Y", "X", "New"));
    // Z and Y are absent from the new records and keep their old points.
    EXPECT_THAT(ids(rankPlayers({{.id = "X", .punti = 4}}, first)), ElementsAre("X", "Z", "Y"));
}

TEST(Standings, TheGamesListShowsRequestsThenOwnTurnsThenWaitingThenThisWeeksResults) {
    constexpr std::int64_t kWeek = 5 * data::kWeekSeconds;
    // The week began 100 seconds ago. Match 6 is dated exactly at its start and is left out, while
    // 7, one second later, is shown. Match 4 is the player's own unanswered challenge and appears
    // in neither list.
    const GamesList list = gamesList(
        {{.id = 1, .g1 = "me", .g2 = "b", .p1 = 2, .p2 = 3, .acc = true, .date = kWeek + 9},
         {.id = 2, .g1 = "b", .g2 = "me", .p2 = 3, .acc = true},
         {.id = 3, .g1 = "me", .g2 = "b", .p2 = 3, .acc = true},
         {.id = 4, .g1 = "me", .g2 = "b"},
         {.id = 5, .g1 = "b", .g2 = "me"},
         {.id = 6, .g1 = "b", .g2 = "me", .p1 = 2, .p2 = 3, .acc = true, .date = kWeek},
         {.id = 7, .g1 = "b", .g2 = "me", .p1 = 2, .p2 = 3, .acc = true, .date = kWeek + 1}},
        "me", data::kWeekEpoch + kWeek + 100);
    EXPECT_THAT(ids(list.requests), ElementsAre(5));
    EXPECT_THAT(ids(list.matches), ElementsAre(3, 2, 7, 1));
}

}  // namespace
}  // namespace online
