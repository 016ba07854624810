/*
 * Builds a ball with its shadows, kick zone and ring, and takes it from kick to rest. kick() hides
 * the ring, fly() applies drag and curve while bandSparato is set, and a ball without speed goes
 * to stopped(), which may sink it or free it for another kick. The other pieces stay where they
 * are until follow() moves them to the ball.
 */
#include "play/swipe_ball.hpp"

#include "kit/level/presentation_balls.hpp"
#include "play/ball_kick.hpp"
#include "play/swipe_rules.hpp"

namespace play {
namespace {

bool isErrorBall(const SwipeBallLook& look) {
    return std::holds_alternative<kit::ErrorBall>(look.kind);
}

std::string ringOf(const SwipeBallLook& look) {
    return isErrorBall(look) && !look.errorRing.empty() ? look.errorRing : "cerchio3.png";
}

}  // namespace

SwipeBall::SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look)
    : om_t(creaOmbraTerreno(layer, place.x)),
      ball(kit::creaPallina(layer, place.x, place.y, look.kind)),
      om(creaOmbra(layer, place.x, place.y + 40)),
      circle(at(layer.add<Circle>(look.circleRadius, kClear), place.x, place.y + 40)),
      c(at(createImage(layer, ringOf(look), look.ringSize, look.ringSize), place.x, place.y)),
      sinksOnlyLow_(look.sinksOnlyLow) {
    ball.band_err = isErrorBall(look);
    // An error ball without a ring of its own still gets the default picture, as c must refer to
    // an image, but at alpha 0. The value is kept for stopped() to restore.
    ringAlpha_ = ball.band_err && look.errorRing.empty() ? 0 : look.ringAlpha;
    c.setAlpha(ringAlpha_);
}

SwipeBall::~SwipeBall() {
    // The members are only references to nodes in the layer, so each node is removed by hand, in
    // the reverse of the order they were added.
    for (Node* piece :
         {static_cast<Node*>(&c), static_cast<Node*>(&circle), static_cast<Node*>(&om),
          static_cast<Node*>(&ball), static_cast<Node*>(&om_t)}) {
        piece->remove();
    }
}

void SwipeBall::kick(Vec2 finger, Vec2 foot, const KickRule& limits) {
    kickBall(ball, finger, foot, limits);
    c.setAlpha(0);
}

void SwipeBall::sink() {
    // The type is also the mark that sinking() reads, so fly() leaves the ball alone from here on.
    ball.body.setType(BodyType::Kinematic);
    ball.body.setVelocity({0, 300});
    for (Node* piece : {static_cast<Node*>(&ball), static_cast<Node*>(&om),
                        static_cast<Node*>(&om_t), static_cast<Node*>(&c)}) {
        piece->setAlpha(0);
    }
}

void SwipeBall::follow() {
    om.setPosition(ball.position());
    om_t.setX(ball.x());
    circle.setPosition(ball.position());
    c.setPosition(ball.position());
    c.setRotation(c.rotation() + 5);
    const float gap = om_t.y() - ball.y();
    // A gap of 60 gives a scale of about 0.67; at or below the shadow line the last scale stays.
    if (gap > 0) om_t.setScale(std::clamp(1 / (gap / 100 + 0.9F), 0.2F, 1.0F));
}

void SwipeBall::fly() {
    if (!ball.bandSparato || sinking()) return;
    Body& body = ball.body;
    const Vec2 velocity = body.velocity();
    if (speedOf(velocity) == 0) return stopped();
    body.applyForce(ambienceDrag(velocity));
    if (!ball.sensor_band && !ball.band_col) body.applyForce(swipeCurve(body.spin()));
}

void SwipeBall::stopped() {
    if (ball.sensor_band) return;
    // Off the side of the screen, yet not far enough to count as out, no finger could reach it.
    const bool beside = ball.x() < 0 || ball.x() > ball._W;
    // y grows downwards, so this sinks a ball resting below the stop line.
    if (!sinksOnlyLow_ || beside || ball.y() > stopLine(ball._H)) return sink();
    // Or no other ball would ever come.
    ball.bandSparato = false;
    // Brings back the ring that kick() hid.
    c.setAlpha(ringAlpha_);
}

}  // namespace play
