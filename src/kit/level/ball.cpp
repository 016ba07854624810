/*
 * Builds the playing ball from a theme or a skin, and gives it a dynamic disc body whose bullet
 * flag asks the physics for continuous collision, so that a fast shot does not skip through
 * things.
 */
#include "kit/level/ball.hpp"

#include "engine/runtime.hpp"

namespace kit {

Ball::Ball(Group& parent, int theme) : Ball(parent, themeSkin(theme)) {}

Ball::Ball(Group& parent, const BallSkin& skin)
    : BallLook(parent, skin),
      body(runtime().physics().addBody(*this, {.myName = "ball",
                                               .type = BodyType::Dynamic,
                                               .fixtures = {{Disc{kRadius}, 2.4F, 0.4F, 0.5F}},
                                               .bullet = true})) {}

Ball& creaPallina222(Group& parent, float x, float y, int theme) {
    return at(parent.add<Ball>(theme), x, y);
}

}  // namespace kit
