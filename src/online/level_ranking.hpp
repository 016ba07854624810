#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/social.hpp"

namespace online {

class Documents;

/// A finished play of a level.
struct LevelPlay {
    std::string level;        ///< The level record's `file`.
    std::int64_t points = 0;  ///< Of this play.
    int stars = 0;            ///< Objectives met now, earlier plays included.
    std::int64_t record = 0;  ///< The level's stored points before this play.
};

/// A row of the friends' panel: one player's best on the level.
struct LevelRow {
    std::string id;
    std::string name;
    std::int64_t points = 0;
    int stars = 0;

    bool operator==(const LevelRow&) const = default;
};

struct LevelRanking {
    /// Best first.
    std::vector<LevelRow> rows;
    /// The player's record is better than this play and than anything the graph knows of him.
    bool recordUnpublished = false;
};

/// Ranks the users who have a readable level action file, counting the play for `me`.
LevelRanking rankLevel(const Documents& documents, const std::vector<data::User>& users,
                       const std::string& me, const LevelPlay& play);

}  // namespace online
