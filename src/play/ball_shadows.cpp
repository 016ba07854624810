#include "play/ball_shadows.hpp"

#include <algorithm>

namespace play {

void BallShadows::follow(const kit::Ball& ball) {
    om.setPosition(ball.position());
    om_t.setX(ball.x());
    om.setAlpha(ball.alpha());
    om_t.setAlpha(ball.alpha());
    // Under the line, the ball keeps the last size it gave its shadow.
    const float rise = om_t.y() - ball.y();
    if (rise > 0) om_t.setScale(std::clamp(1 / (rise / 100 + 0.9F), 0.2F, 1.0F));
}

}  // namespace play
