#pragma once

#include <utility>

#include "engine/random.hpp"
#include "play/arcade_rules.hpp"

namespace play {

/// A segment of the finger's path kicks a ball that it passes left to right, the ball's centre
/// strictly inside the segment's span on both axes.
bool swipeCrosses(Vec2 from, Vec2 to, Vec2 ball);

/// The push of a spin on a ball in free flight, in degrees a second: towards the goal by the
/// whole spin, and up or down by the part of it beyond 250.
Vec2 swipeCurve(float spin);

/// How the balls of the swiping modes come in, faster the more goals there are.
struct StreamServe {
    /// The draw that places a ball runs from 1 to this.
    int widestDraw = 600;
    /// Counted as goals before the first.
    int headStart = 0;
    /// Added to the fall of a ball that comes in from the side or the top.
    float lift = 100;
    float baseSpeed = 450;
    /// The tablet's balls come in faster.
    float tabletSpeed = 600;
    /// Until 150 goals the fall is drawn between these tenths of the goals, then in `fastFall`.
    int slowFallLow = 19;
    int slowFallHigh = 30;
    std::pair<int, int> fastFall{300, 450};
    std::pair<int, int> torque{-105, 20};
};

inline constexpr StreamServe kPointsServe{};
inline constexpr StreamServe kTimeServe{.widestDraw = 400, .headStart = 80, .lift = 0};
inline constexpr StreamServe kOlderServe{.widestDraw = 400,
                                         .baseSpeed = 300,
                                         .tabletSpeed = 300,
                                         .slowFallLow = 13,
                                         .slowFallHigh = 20,
                                         .fastFall = {200, 300},
                                         .torque = {-75, 10}};

/// The next ball of a swiping mode with this many goals so far.
ArcadeServe streamServe(engine::Random& random, Size screen, int goals, bool tablet,
                        const StreamServe& rule);

}  // namespace play
