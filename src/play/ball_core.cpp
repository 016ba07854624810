/*
 * Moves a ball together with its kick zone, rings and shadows, and decides each frame what acts on
 * it. bandSparato divides the two states: before a kick the ball may be damped, after it drag and
 * curve apply until it stops. A stopped ball either sinks, which makes its body kinematic and ends
 * its flight, or becomes kickable again.
 */
#include "play/ball_core.hpp"

#include "play/arcade_rules.hpp"
#include "play/swipe_rules.hpp"

namespace play {
namespace {

// In flight only the air slows a ball.
constexpr float kLinearDamping = 2;
constexpr float kAngularDamping = 1;

// The share of a speed left after one step, 1 / (1 + seconds * damping): a step of 20 ms at
// damping 2 would leave 1 / 1.04, about 0.96. Callers must apply it once a step, since it
// compounds.
float damped(float damping) {
    return static_cast<float>(1 / (1 + kStep.count() / 1000 * damping));
}

void settle(Body& body) {
    body.setVelocity(body.velocity() * damped(kLinearDamping));
    body.setSpin(body.spin() * damped(kAngularDamping));
}

// An AirRule takes its share of the spin from the ball's speed; the ambience air uses a fixed
// share, or leaves the spin alone when none is set.
void slowDown(Body& body, Vec2 velocity, const std::variant<AirRule, AmbienceAir>& air) {
    if (const auto* rule = std::get_if<AirRule>(&air)) {
        body.setSpin(body.spin() * dragKept(speedOf(velocity), *rule));
        body.applyForce(dragOn(velocity, *rule));
        return;
    }
    const std::optional<float> spinKept = std::get<AmbienceAir>(air).spinKept;
    if (spinKept) body.setSpin(body.spin() * *spinKept);
    body.applyForce(ambienceDrag(velocity));
}

Vec2 curveOf(const Body& body, Vec2 velocity, const std::variant<CurveRule, SwipeCurve>& curve) {
    if (const auto* rule = std::get_if<CurveRule>(&curve))
        return curveOn(velocity, body.spin(), *rule);
    return swipeCurve(body.spin());
}

Image& ringOf(Group& parent, const std::string& picture, const BallLook& look, Vec2 place) {
    const float size = look.target.ringSize;
    return at(createImage(parent, picture, size, size), place.x, place.y);
}

// Null when the look names no second picture, so each use of errorRing_ has to check for it.
Image* errorRingOf(Group& parent, const BallLook& look, Vec2 place) {
    if (look.errorRing.empty()) return nullptr;
    return &hidden(ringOf(parent, look.errorRing, look, place));
}

}  // namespace

// The initialisers run in declaration order, which is also the drawing order: zone, ring, error
// ring. look_ must stay declared after them, because they read look before it is moved away.
BallCore::BallCore(Group& parent, Ball& ball, Vec2 zoneAt, BallLook look,
                   std::optional<BallShadows> shadows)
    : ball(ball),
      circle(at(parent.add<Circle>(look.target.hitRadius, kClear), zoneAt.x, zoneAt.y)),
      c(ringOf(parent, look.ring, look, ball.position())),
      errorRing_(errorRingOf(parent, look, ball.position())),
      look_(std::move(look)),
      shadows_(shadows) {}

void BallCore::kickBy(Vec2 finger, Vec2 foot, const KickRule& rule) {
    ball.bandSparato = true;
    // An earlier contact would otherwise keep flight from curving the new kick.
    ball.band_col = false;
    const Vec2 push = kickFrom(finger, rule);
    // The same push serves twice: as the velocity, and as a force at foot, which adds spin when
    // foot is off centre.
    ball.body.setVelocity(push);
    ball.body.applyForce(push, foot);
    hideRings();
}

void BallCore::sink() {
    ball.body.setType(BodyType::Kinematic);
    ball.body.setVelocity({0, 300});
    ball.setAlpha(0);
    if (shadows_) {
        shadows_->om.setAlpha(0);
        shadows_->om_t.setAlpha(0);
    }
    hideRings();
}

// A ball whose sensor_band is set is left alone, so it neither sinks here nor becomes kickable.
// Larger y is lower on the screen, hence the comparison with stopLine.
void BallCore::stopped(float stopLine) {
    if (ball.sensor_band) return;
    // Off the side of the screen, yet not far enough to count as out, no finger could reach it.
    const bool beside = ball.x() < 0 || ball.x() > ball._W;
    if (!look_.flight.staysHigh || beside || ball.y() > stopLine) return sink();
    ball.bandSparato = false;
    showRing();
}

void BallCore::showRing() {
    if (errorRing_ == nullptr) return c.setAlpha(look_.ringAlpha);
    c.setAlpha(ball.band_err ? 0 : look_.ringAlpha);
    errorRing_->setAlpha(ball.band_err ? look_.ringAlpha : 0);
}

void BallCore::hideRings() {
    c.setAlpha(0);
    if (errorRing_ != nullptr) errorRing_->setAlpha(0);
}

void BallCore::aimAt(BallTarget target) {
    // The corner radius has to stay half the side for the zone to remain round: a radius of 30
    // needs a side of 60.
    circle.setSize(2 * target.hitRadius, 2 * target.hitRadius);
    circle.setCornerRadius(target.hitRadius);
    c.setSize(target.ringSize, target.ringSize);
    if (errorRing_ != nullptr) errorRing_->setSize(target.ringSize, target.ringSize);
}

void BallCore::placeCompanions() {
    if (shadows_) shadows_->place(ball);
    circle.setPosition(ball.position());
    c.setPosition(ball.position());
    if (errorRing_ != nullptr) errorRing_->setPosition(ball.position());
}

void BallCore::follow() {
    placeCompanions();
    // With ringTurnsPerHit at 3, two crossbar hits turn the ring by 5 * (3 * 2 + 1) = 35 a frame
    // instead of 5.
    c.setRotation(c.rotation() +
                  static_cast<float>(5 * (look_.ringTurnsPerHit * ball.countTraversa + 1)));
    if (errorRing_ != nullptr) errorRing_->setRotation(errorRing_->rotation() + 5);
}

void BallCore::flight() {
    // A sinking ball may still count as kicked, and drag or curve must not act on its fall.
    if (sinking()) return;
    Body& body = ball.body;
    if (!ball.bandSparato) {
        if (look_.flight.settlesUntilKicked) settle(body);
        return;
    }
    const Vec2 velocity = body.velocity();
    if (speedOf(velocity) == 0) return stopped(stopLine(ball._H));
    slowDown(body, velocity, look_.flight.air);
    // The curve ends at the first contact or once sensor_band is set, while the drag goes on.
    if (!ball.sensor_band && !ball.band_col)
        body.applyForce(curveOf(body, velocity, look_.flight.curve));
}

}  // namespace play
