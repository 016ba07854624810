#pragma once

#include "bot/aim.hpp"
#include "data/level.hpp"

namespace bot {

/// How one play goes about one objective.
struct Plan {
    data::Objective objective;
    data::LimitType limit = data::LimitType::None;
    /// Plays already spent on the objective: what failed is tried another way.
    int failures = 0;
    bool plainShotsOnly = false;

    /// Once the objective is met every ball is kicked away, which ends the play.
    Intent intentFor(const kit::Shot& ball, const data::Results& tally) const;
};

}  // namespace bot
