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

/// The force of the air on a kicked ball.
Vec2 dragOn(Vec2 velocity);
/// The force of its spin on a ball in free flight.
Vec2 curveOn(Vec2 velocity, float spin);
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

/// The speed, multiplied by the crossbar hits and by the height of the crossing.
int goalPoints(const Crossing& crossing, const Shot& shot, float screenHeight);
/// Nothing for a ball that is too slow to move the net.
std::optional<Porta::Shake> netShake(float vx, float slowest);

inline constexpr int kEyeCentrePoints = 200;
/// For a hit this far above or below the middle of the bull's-eye.
int eyePoints(float distance);

}  // namespace play
