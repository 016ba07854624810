#include "play/shadowed_ball.hpp"

#include "kit/level/presentation_balls.hpp"
#include "play/ball_shadows.hpp"

namespace play {

ShadowedBall::ShadowedBall(engine::Group& layer, engine::Vec2 place, const kit::BallKind& kind)
    : om_t(kit::creaOmbraTerreno(layer, place.x)),
      ball(kit::creaPallina(layer, place.x, place.y, kind)),
      om(kit::creaOmbra(layer, place.x, place.y)) {}

void ShadowedBall::follow() {
    BallShadows{.om_t = om_t, .om = om}.follow(ball);
}

}  // namespace play
