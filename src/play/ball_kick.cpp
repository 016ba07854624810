/*
 * Turns the finger's movement into one push, used both as velocity and as force.
 */
#include "play/ball_kick.hpp"

namespace play {

void kickBall(Ball& ball, Vec2 finger, Vec2 foot, const KickRule& rule) {
    ball.bandSparato = true;
    ball.band_col = false;
    const Vec2 push = kickFrom(finger, rule);
    ball.body.setVelocity(push);
    ball.body.applyForce(push, foot);
}

}  // namespace play
