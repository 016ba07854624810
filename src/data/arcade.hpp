#pragma once

#include <optional>

#include "data/count.hpp"

namespace data {

/// The fixed rows of `scores_of_game_000` whose `value` holds a mode's record.
enum class RecordRow {
    ArcadeGoals = 1,   ///< Of the older arcade.
    TimeGoals = 2,     ///< Of the time mode.
    ArcadePoints = 3,  ///< Of the points arcade.
    TimePoints = 4,    ///< Of the time mode with points.
};

/// The rows of `total_goals_game_000`.
enum class TotalRow {
    Arcade = 1,    ///< The goals of every arcade game.
    Time = 2,      ///< The goals of every time game.
    BestShot = 3,  ///< Points, not goals: the best single shot of the modes that score them.
};

/// One finished game of the arcade with lives.
struct HistoryRow {
    int id = 0;
    int day = 0;  ///< Whole days since 1970, in UTC.
    int level_type = 1;
    Count points = 0;
    Count goals = 0;
    Count posts = 0;
    Count error_posts = 0;
};

/// What the end of a game stores, all at once.
struct GameEnd {
    /// The record to raise to `score`, if it is beaten.
    std::optional<RecordRow> record;
    Count score = 0;
    /// The total that the game's goals are added to.
    TotalRow total = TotalRow::Arcade;
    Count goals = 0;
    std::optional<HistoryRow> history;
};

}  // namespace data
