#pragma once

#include "engine/random.hpp"
#include "play/rules.hpp"

namespace play {

/// How the arcade games kick, fly and score, in units and units a second.
inline constexpr KickRule kArcadeKick{.least = {-1000, -1000}, .most = {1200, 1200}};
/// The swiping modes let a ball rise faster.
inline constexpr KickRule kSwipeKick{.least = {-1000, -1200}, .most = {1200, 1200}};

/// The arcade games' and the time modes'.
inline constexpr BallRules kArcadeRules{
    // Not the practice's air: the arcade's is thicker, and a ball's spin fades with its motion.
    .air = {.fastFrom = 80, .fastKept = 0.98F, .midFrom = 10, .midKept = 0.9F, .slowKept = 0.49F},
    // Not the practice's curve: it bends a ball forward less.
    .curve = {.share = {0.004F, 0.04F}, .forwardTurnsWithSpin = false},
    // Its goal stands higher than the practice's, and so do its bands.
    .points = {.firstBandAbove = 95, .bandsGrowWithScreen = true}};

/// The air of the ambience scenes: it slows a ball that rises or falls fast less.
Vec2 ambienceDrag(Vec2 velocity);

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
