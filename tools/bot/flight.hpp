#pragma once

#include "bot/pitch.hpp"

namespace bot {

/// What is expected of a kick without spin, up to the first thing that stops the ball.
struct Flight {
    enum class End { Goal, Crossbar, Out, Blocked };

    End end = End::Blocked;
    /// The ball at that end.
    play::Crossing last;
    bool lob = false;
    int bounces = 0;
    /// 0 when it misses the bull's-eye.
    int eyePoints = 0;
};

Flight predict(const Pitch& pitch, Vec2 from, Vec2 flick);

/// The flick that carries a ball this far in so many steps, if nothing is in the way.
Vec2 flickFor(Vec2 distance, float steps);

}  // namespace bot
