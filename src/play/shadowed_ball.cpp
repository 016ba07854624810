/*
 * Builds a ball between two shadows, which follow() must bring to its current place and alpha.
 */
#include "play/shadowed_ball.hpp"

#include <algorithm>

#include "kit/level/presentation_balls.hpp"

namespace play {

ShadowedBall::ShadowedBall(engine::Group& layer, engine::Vec2 place, const kit::BallKind& kind)
    : om_t(kit::creaOmbraTerreno(layer, place.x)),
      ball(kit::creaPallina(layer, place.x, place.y, kind)),
      om(kit::creaOmbra(layer, place.x, place.y)) {}

void ShadowedBall::follow() {
    om.setPosition(ball.position());
    om_t.setX(ball.x());
    om.setAlpha(ball.alpha());
    om_t.setAlpha(ball.alpha());
    const float gap = om_t.y() - ball.y();
    // Full size up to a gap of 10, half at 110, a fifth from 410 on.
    if (gap > 0) om_t.setScale(std::clamp(1 / (gap / 100 + 0.9F), 0.2F, 1.0F));
}

}  // namespace play
