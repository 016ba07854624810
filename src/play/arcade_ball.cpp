#include "play/arcade_ball.hpp"

namespace play {
namespace {

BallFlight flightOf(const ArcadeFlight& style) {
    BallFlight flight{
        .settlesUntilKicked = true, .curve = style.curve, .staysHigh = style.sinksOnlyLow};
    if (!style.ambienceDrag) {
        flight.air = kArcadeRules.air;
    } else if (style.spinFades) {
        flight.air = AmbienceAir{.spinKept = 0.98F};
    }
    return flight;
}

BallLook lookOf(const ArcadeFlight& style) {
    return {.target = style.first,
            .errorRing = "cerchio4.png",
            .ringAlpha = style.ringAlpha,
            .ringTurnsPerHit = style.ringTurnsPerHit,
            .flight = flightOf(style)};
}

}  // namespace

ArcadeBall::ArcadeBall(Group& parent, Ball& ball, ArcadeFlight style)
    : BallCore(parent, ball, ball.position(), lookOf(style)),
      c2(*errorRing_),
      served_(style.served) {
    ball.back2.setAlpha(0);
}

void ArcadeBall::serve(const ArcadeServe& serve, bool errorBall) {
    ++serves_;
    aimAt(served_);
    static_cast<Shot&>(ball) = {.band_err = errorBall};
    ball.setPosition(serve.from);
    // At once, or the ball could not be kicked in the frame it is served.
    placeCompanions();
    ball.body.setType(BodyType::Dynamic);
    ball.back2.setAlpha(errorBall ? 1 : 0);
    showRing();
    ball.body.setSpin(0);
    ball.setAlpha(1);
    ball.body.setVelocity(serve.velocity);
    applyTorque(ball.body, serve.torque);
}

void ArcadeBall::fly() {
    follow();
    flight();
}

Timer ArcadeBall::afterThisBall(Millis delay, std::function<void()> action) {
    return ball.after(delay, [this, serve = serves_, action = std::move(action)] {
        if (serve == serves_) action();
    });
}

}  // namespace play
