/*
 * Ranks users on one level from the action files in the documents folder, without asking the
 * network. publishedBest reduces a user's file to one row; rankLevel adds the play to the player's
 * own row, drops rows with neither points nor stars, and sorts.
 */
#include "online/level_ranking.hpp"

#include <algorithm>

#include "engine/files.hpp"
#include "online/documents.hpp"
#include "online/exchange_sort.hpp"
#include "online/replies.hpp"

namespace online {
namespace {

std::optional<LevelRow> publishedBest(const Documents& documents, const data::User& user,
                                      const std::string& level) {
    const auto file = engine::readFile(documents.levelActions(user.id));
    const auto actions = file ? readLevelActions(*file) : std::nullopt;
    if (!actions) return std::nullopt;

    LevelRow row{.id = user.id, .name = user.name};
    for (const LevelAction& action : *actions) {
        row.name = action.name;
        if (action.level != level) continue;
        // Points and stars peak separately: plays of 900 points with 1 star and 700 with 3 give
        // 900 and 3.
        row.points = std::max<std::int64_t>(row.points, action.points);
        row.stars = std::max(row.stars, action.stars);
    }
    return row;
}

}  // namespace

LevelRanking rankLevel(const Documents& documents, const std::vector<data::User>& users,
                       const std::string& me, const LevelPlay& play) {
    LevelRanking ranking;
    for (const data::User& user : users) {
        auto row = publishedBest(documents, user, play.level);
        if (!row) continue;
        if (user.id == me) {
            // Must precede the next line, which raises the row to the record. Published 500, play
            // 600 and record 800 give true, and the row then shows 800.
            ranking.recordUnpublished = play.record > std::max(row->points, play.points);
            row->points = std::max({row->points, play.points, play.record});
            row->stars = std::max(row->stars, play.stars);
        }
        if (row->points > 0 || row->stars > 0) ranking.rows.push_back(std::move(*row));
    }
    exchangeSort(ranking.rows,
                 [](const LevelRow& a, const LevelRow& b) { return a.points > b.points; });
    return ranking;
}

}  // namespace online
