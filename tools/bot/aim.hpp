#pragma once

#include "bot/flight.hpp"

namespace bot {

/// What one kick is for.
enum class Intent { Goal, Points, Lob, Crossbar, Eye, EyeCentre, EyeButNoGoal, Away };

struct Aim {
    Vec2 flick;
    /// How likely it is to come off, from 0 to 1.
    float chance = 0;
};

/// The most promising kick for a hand of this skill, if any would do.
std::optional<Aim> takeAim(const Pitch& pitch, Vec2 ball, Intent intent, const Skill& skill);

/// A flick that is off by so many standard deviations in angle and in speed.
Vec2 mishit(Vec2 flick, const Skill& skill, float inAngle, float inSpeed);

}  // namespace bot
