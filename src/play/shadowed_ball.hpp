#pragma once

#include "kit/arcade/arcade_ball.hpp"

namespace play {

/// A ball of the ambience pitches with its two shadows, in drawing order: the ground shadow on the
/// pitch's shadow line, the ball, and its own shadow over it.
struct ShadowedBall {
    ShadowedBall(engine::Group& layer, engine::Vec2 place, const kit::BallKind& kind);
    ShadowedBall(const ShadowedBall&) = delete;

    /// The shadows come along and fade as the ball does; the ground shadow shrinks as the ball
    /// rises.
    void follow();

    engine::Image& om_t;
    kit::Ball& ball;
    engine::Image& om;
};

}  // namespace play
