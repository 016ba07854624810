#pragma once

#include "engine/time.hpp"
#include "play/rules.hpp"

/// A player of the career's levels, who looks at the screen and touches it.
namespace bot {

using namespace std::chrono_literals;
using engine::Box;
using engine::Millis;
using engine::Vec2;

/// How well a hand does what is meant. The errors are standard deviations.
struct Skill {
    /// From a ball's becoming kickable on the screen to the first swipe at it.
    Millis reaction{};
    float hardestFlick = play::kHardestKick;
    /// In degrees.
    float angleError = 0;
    /// As a share of the speed.
    float speedError = 0;
    /// How far beside the ball's centre the finger runs.
    float placeError = 0;
    /// How early or late it is for a moving ball.
    Millis timingError{};
    /// Shoots at the goal whatever the objective, and takes no notice of the glove.
    bool plainShotsOnly = false;
};

inline constexpr Skill kExpert{.reaction = 150ms};
inline constexpr Skill kGood{.reaction = 300ms,
                             .hardestFlick = 1900,
                             .angleError = 3,
                             .speedError = 0.1F,
                             .placeError = 4,
                             .timingError = 25ms};
inline constexpr Skill kBeginner{.reaction = 700ms,
                                 .hardestFlick = 1300,
                                 .angleError = 7,
                                 .speedError = 0.25F,
                                 .placeError = 8,
                                 .timingError = 60ms,
                                 .plainShotsOnly = true};

}  // namespace bot
