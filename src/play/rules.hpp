#pragma once

#include <optional>

#include "engine/events.hpp"
#include "kit/level/ball.hpp"
#include "kit/level/world_bodies.hpp"

/// What all the scenes in which a ball is kicked have in common.
namespace play {

using namespace kit;

inline constexpr float kHardestKick = 2000;
/// A kicked ball faster than this burns.
inline constexpr float kFireSpeed = 700;

/// The whole part of a velocity's length, which is what every threshold goes by.
float speedOf(Vec2 velocity);
/// Degrees clockwise from the right.
float headingOf(Vec2 direction);

struct Flick {
    Vec2 velocity;
    float speed = 0;
};

/// The finger's motion between two events. One faster than `fullPowerAbove` is the hardest kick.
Flick flickBetween(const Touch& from, const Touch& to, float fullPowerAbove);
/// From 0 at `kFireSpeed` to 1 at the hardest kick.
float heatOf(float speed);

/// How a finger's velocity kicks a ball: times `strength`, held within `least` and `most` on each
/// axis, and halved.
struct KickRule {
    float strength = 1;
    Vec2 least;
    Vec2 most;
};

/// The ball's velocity, and the push off its centre, that a finger of this velocity gives.
Vec2 kickFrom(Vec2 finger, const KickRule& rule);

/// What the air keeps of a kicked ball's motion in one frame: the slower it goes, the less.
struct AirRule {
    /// From this speed up.
    float fastFrom;
    float fastKept;
    /// From this speed up to `fastFrom`; below it, `slowKept`.
    float midFrom;
    float midKept;
    float slowKept;
};

float dragKept(float speed, const AirRule& air);
/// The force of the air on a kicked ball.
Vec2 dragOn(Vec2 velocity, const AirRule& air);

/// The push of a spin beyond 250 either way, counted up to 3200, on a ball in free flight:
/// `share` of its forward speed times the spin over 1600, up for one way of spinning and down for
/// the other.
struct CurveRule {
    Vec2 share;
    /// The forward push too turns with the spin, rather than always pushing on.
    bool forwardTurnsWithSpin;
};

Vec2 curveOn(Vec2 velocity, float spin, const CurveRule& curve);
/// A spin as far as it has any effect.
float effectiveSpin(float spin);

/// There is no bound at the top, from where a ball comes back.
bool isOut(Vec2 ball, Size screen);
/// A kicked ball that stops below this is spent at once.
float stopLine(float screenHeight);

/// The ball as it reached the goal line.
struct Crossing {
    Vec2 position;
    Vec2 velocity;
};

/// A goal is worth its speed over 25, times one more than the crossbar hits, times its height band.
/// The bands are 23 high, counted upwards from `firstBandAbove` above the bottom of the screen.
struct PointsRule {
    float firstBandAbove;
    /// It is measured on a screen 480 high and grows with the screen.
    bool bandsGrowWithScreen;
};

/// A ball lower than the first band still counts as the first.
int heightBand(float y, float screenHeight, const PointsRule& rule);
/// A ball in off the crossbar with no new kick counts as the fourth band.
int goalPoints(const Crossing& crossing, const Shot& shot, float screenHeight,
               const PointsRule& rule);
/// Nothing for a ball that is too slow to move the net.
std::optional<Porta::Shake> netShake(float vx, float slowest);

/// How a mode's kicked ball flies and what its goals are worth.
struct BallRules {
    AirRule air;
    CurveRule curve;
    PointsRule points;
};

/// The level's, and the match's.
inline constexpr BallRules kLevelRules{
    .air = {.fastFrom = 60, .fastKept = 0.99F, .midFrom = 20, .midKept = 0.97F, .slowKept = 0.55F},
    .curve = {.share = {0.01F, 0.04F}, .forwardTurnsWithSpin = true},
    .points = {.firstBandAbove = 25, .bandsGrowWithScreen = false}};

inline constexpr int kEyeCentrePoints = 200;
/// For a hit this far above or below the middle of the bull's-eye.
int eyePoints(float distance);

}  // namespace play
