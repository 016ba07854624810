#include "play/swipe_ball.hpp"

#include "kit/level/presentation_balls.hpp"

namespace play {
namespace {

bool isErrorBall(const SwipeBallLook& look) {
    return std::holds_alternative<kit::ErrorBall>(look.kind);
}

BallLook lookOf(const SwipeBallLook& look) {
    const bool error = isErrorBall(look);
    const bool ringed = !error || !look.errorRing.empty();
    return {
        .target = {.hitRadius = look.circleRadius, .ringSize = look.ringSize},
        .ring = error && ringed ? look.errorRing : "cerchio3.png",
        .ringAlpha = ringed ? look.ringAlpha : 0,
        .flight = {.air = AmbienceAir{}, .curve = SwipeCurve{}, .staysHigh = look.sinksOnlyLow}};
}

}  // namespace

SwipeBall::Made SwipeBall::make(Group& layer, Vec2 place, const kit::BallKind& kind) {
    Image& om_t = creaOmbraTerreno(layer, place.x);
    Ball& ball = kit::creaPallina(layer, place.x, place.y, kind);
    Image& om = creaOmbra(layer, place.x, place.y + 40);
    return {.shadows = {om_t, om}, .ball = ball};
}

SwipeBall::SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look)
    : SwipeBall(layer, place, look, make(layer, place, look.kind)) {}

// The zone starts under the ball, where its shadow does.
SwipeBall::SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look, Made made)
    : BallCore(layer, made.ball, place + Vec2{0, 40}, lookOf(look), made.shadows),
      om_t(made.shadows.om_t),
      om(made.shadows.om) {
    ball.band_err = isErrorBall(look);
    showRing();
}

SwipeBall::~SwipeBall() {
    for (Node* piece :
         {static_cast<Node*>(&c), static_cast<Node*>(&circle), static_cast<Node*>(&om),
          static_cast<Node*>(&ball), static_cast<Node*>(&om_t)}) {
        piece->remove();
    }
}

}  // namespace play
