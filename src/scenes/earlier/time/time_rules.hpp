#pragma once

#include "engine/random.hpp"
#include "play/arcade_rules.hpp"

namespace scenes {

using engine::Millis;
using engine::Vec2;

/// Seconds left of a time game. It never goes below 0 and has no top, so a bonus can take it
/// past where it began.
struct GameClock {
    static constexpr int kGameLength = 120;

    int seconds = kGameLength;

    void tick() { lose(1); }
    void lose(int by);
    void gain(int by) { seconds += by; }
    bool out() const { return seconds == 0; }
    int minutes() const { return seconds / 60; }
    int secondsPart() const { return seconds % 60; }
};

/// What an error ball costs or gives.
inline constexpr int kErrorPenalty = 5;
inline constexpr int kCrossbarBonus = 10;

/// The finger's velocity in units a second between two of its places. A step of less than a
/// millisecond counts as one, as the live kick does.
Vec2 fingerVelocity(Vec2 from, Vec2 to, Millis elapsed);

/// What a foot can do on each axis: as in the swiping arcades, a ball may rise as fast as it goes
/// right.
inline constexpr play::KickRule kTimeKick = play::kSwipeKick;

/// The velocity that a kick gives the ball, and the push off its centre: half of the finger's,
/// once each axis is held to `kTimeKick`.
Vec2 timeKick(Vec2 finger);

/// Whether a stroke from `from` to `to` sweeps through the ball from its left, passing above and
/// below its centre. A stroke leftwards or exactly level never does.
bool sweepsThrough(Vec2 from, Vec2 to, Vec2 ball);

/// The push of a spin on a ball in free flight: towards the goal by all of it, and down or up by
/// what passes 250.
Vec2 timeCurve(float spin);

/// How the next ball of the time mode comes in, faster as the goals mount.
play::ArcadeServe timeServe(engine::Random& random, float screenWidth, int goals, bool iPad);
/// How the next ball of the time mode with points comes in.
play::ArcadeServe pointsServe(engine::Random& random, float screenWidth, int goals);

/// Every ball whose number is a multiple of the period is an error ball; the first never is.
int drawErrorPeriod(engine::Random& random);
bool isErrorBall(int ballNumber, int period);

}  // namespace scenes
