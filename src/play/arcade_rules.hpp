#pragma once

#include "engine/random.hpp"
#include "play/rules.hpp"

namespace play {

/// How the arcade games kick, fly and score. Numbers in units and units a second.
struct ArcadeKick {
    /// Of the finger's velocity, on each axis.
    Vec2 least{-1000, -1000};
    Vec2 most{1200, 1200};
};

/// The swiping modes let a ball rise faster.
inline constexpr ArcadeKick kSwipeKick{.least = {-1000, -1200}};

/// The ball's velocity and the push off its centre that a finger of this velocity gives.
Vec2 arcadeKick(Vec2 finger, const ArcadeKick& limits = {});

/// What the air keeps of a kicked ball's motion and spin in one frame.
float arcadeDragKept(float speed);
Vec2 arcadeDrag(Vec2 velocity);
/// The air of the ambience scenes: it slows a ball that rises or falls fast less.
Vec2 ambienceDrag(Vec2 velocity);
/// The force of a spin on a ball in free flight.
Vec2 arcadeCurve(Vec2 velocity, float spin);

/// Counted upwards in steps of 23 from just above the pitch; a ball lower than that still counts
/// as the first.
int heightBand(float y, float screenHeight);
/// A goal's points. A ball in off the crossbar with no new kick counts as the fourth band.
int arcadePoints(const Crossing& crossing, const Shot& shot, float screenHeight);

/// A ball that leaves the screen without a goal costs an error or a life, unless it was an error
/// ball that was kicked away or came off the crossbar.
bool leavingCosts(const Shot& ball);

/// How the next ball comes in.
struct ArcadeServe {
    Vec2 from;
    Vec2 velocity;
    /// In the world's units, given once.
    float torque = 0;
};

ArcadeServe arcadeServe(engine::Random& random, float screenWidth);

/// Turns a body the way a torque of this size would, leaving its path as it is.
void applyTorque(Body& body, float torque);

}  // namespace play
