#pragma once

#include "kit/level/ball.hpp"

namespace play {

/// The two shadows of a ball over a full-screen pitch: `om` under the ball, and `om_t` on the
/// ground line, which keeps to the ball's x and shrinks as the ball rises above it. Both are as
/// visible as the ball.
struct BallShadows {
    engine::Image& om_t;
    engine::Image& om;

    void follow(const kit::Ball& ball);
};

}  // namespace play
