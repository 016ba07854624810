/*
 * Takes one reusable ball through serve, kick, flight and stop, with its kick zone and rings moved
 * along each frame. Two marks carry the state: bandSparato tells a kicked ball from a waiting one,
 * and a kinematic body means that the ball is sinking, which lasts until the next serve makes it
 * dynamic again.
 */
#include "play/arcade_ball.hpp"

#include "play/ball_kick.hpp"

namespace play {
namespace {

// Until it is kicked the ball is damped, so that a served ball comes to rest on the pitch; in
// flight only the drag slows it.
constexpr float kLinearDamping = 2;
constexpr float kAngularDamping = 1;

// The share of speed kept after one step. A step of 20 ms at damping 2 keeps 1 / 1.04, about 0.96.
float damped(float damping) {
    return static_cast<float>(1 / (1 + kStep.count() / 1000 * damping));
}

}  // namespace

ArcadeBall::ArcadeBall(Group& parent, Ball& ball, ArcadeFlight style)
    : ball(ball),
      circle(at(parent.add<Circle>(style.first.hitRadius, kClear), ball.x(), ball.y())),
      c(at(createImage(parent, "cerchio3.png", style.first.ringSize, style.first.ringSize),
           ball.x(), ball.y())),
      c2(hidden(at(createImage(parent, "cerchio4.png", style.first.ringSize, style.first.ringSize),
                   ball.x(), ball.y()))),
      style_(style) {
    ball.back2.setAlpha(0);
}

// The corner radius must change with the size, or the zone would no longer be a circle.
void ArcadeBall::aimAt(BallTarget target) {
    circle.setSize(2 * target.hitRadius, 2 * target.hitRadius);
    circle.setCornerRadius(target.hitRadius);
    c.setSize(target.ringSize, target.ringSize);
    c2.setSize(target.ringSize, target.ringSize);
}

void ArcadeBall::kick(Vec2 finger, Vec2 foot, const KickRule& rule) {
    kickBall(ball, finger, foot, rule);
    hideRings();
}

void ArcadeBall::serve(const ArcadeServe& serve, bool errorBall) {
    // Makes the actions that afterThisBall() still holds for the previous ball do nothing.
    ++serves_;
    aimAt(style_.served);
    // Resets the whole Shot part of the ball, leaving only the error mark, which showRing() reads
    // further down.
    static_cast<Shot&>(ball) = {.band_err = errorBall};
    ball.setPosition(serve.from);
    // At once, or the ball could not be kicked in the frame it is served.
    placeCompanions();
    // Undoes the kinematic type that sink() leaves behind; a kinematic body would not answer to
    // forces.
    ball.body.setType(BodyType::Dynamic);
    ball.back2.setAlpha(errorBall ? 1 : 0);
    showRing();
    ball.body.setSpin(0);
    ball.setAlpha(1);
    ball.body.setVelocity(serve.velocity);
    applyTorque(ball.body, serve.torque);
}

void ArcadeBall::sink() {
    ball.body.setType(BodyType::Kinematic);
    ball.body.setVelocity({0, 300});
    ball.setAlpha(0);
    hideRings();
}

void ArcadeBall::stopped(float stopLine) {
    // With this flag set the ball neither sinks nor becomes kickable again.
    if (ball.sensor_band) return;
    // Off the side of the screen, yet not far enough to count as out.
    const bool beside = ball.x() < 0 || ball.x() > ball._W;
    if (!style_.sinksOnlyLow || ball.y() > stopLine || beside) return sink();
    // Makes the ball kickable, and flightStep() damps it again as before a kick.
    ball.bandSparato = false;
    showRing();
}

void ArcadeBall::showRing() {
    c.setAlpha(ball.band_err ? 0 : style_.ringAlpha);
    c2.setAlpha(ball.band_err ? style_.ringAlpha : 0);
}

void ArcadeBall::hideRings() {
    c.setAlpha(0);
    c2.setAlpha(0);
}

void ArcadeBall::placeCompanions() {
    for (Node* companion :
         {static_cast<Node*>(&circle), static_cast<Node*>(&c), static_cast<Node*>(&c2)}) {
        companion->setPosition(ball.position());
    }
}

void ArcadeBall::follow() {
    placeCompanions();
    // With 3 turns per hit and two crossbar hits this adds 5 * (3 * 2 + 1) = 35, against 5 without
    // a hit.
    c.setRotation(c.rotation() +
                  static_cast<float>(5 * (style_.ringTurnsPerHit * ball.countTraversa + 1)));
    c2.setRotation(c2.rotation() + 5);
}

void ArcadeBall::fly() {
    follow();
    if (!sinking()) flightStep();
}

void ArcadeBall::flightStep() {
    Body& body = ball.body;
    if (!ball.bandSparato) {
        body.setVelocity(body.velocity() * damped(kLinearDamping));
        body.setSpin(body.spin() * damped(kAngularDamping));
        return;
    }

    const Vec2 velocity = body.velocity();
    const float speed = speedOf(velocity);
    // Returns before drag and curve, so a ball at rest gets no force in this step.
    if (speed == 0) {
        stopped(stopLine(ball._H));
        return;
    }
    if (style_.ambienceDrag) {
        if (style_.spinFades) body.setSpin(body.spin() * 0.98F);
        body.applyForce(ambienceDrag(velocity));
    } else {
        body.setSpin(body.spin() * dragKept(speed, kArcadeRules.air));
        body.applyForce(dragOn(velocity, kArcadeRules.air));
    }
    // The curve ends once either flag is set; drag goes on.
    if (!ball.sensor_band && !ball.band_col) body.applyForce(style_.curve(velocity, body.spin()));
}

Timer ArcadeBall::afterThisBall(Millis delay, std::function<void()> action) {
    // The serve number is copied when the timer is set: an action from serve 3 finds serves_ at 4
    // after the next serve and is skipped.
    return ball.after(delay, [this, serve = serves_, action = std::move(action)] {
        if (serve == serves_) action();
    });
}

}  // namespace play
