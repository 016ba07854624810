/*
 * Reuses one ball for a whole game: serve resets it, kick sends it off, and fly advances it once a
 * frame until it sinks. fly also keeps the last two positions, from which the fire's heading and
 * the side of approach are read. Ring, kick area and arrow are moved to match the ball on each
 * serve and frame.
 */
#include "play/ball_in_play.hpp"

namespace play {
namespace {

constexpr float kRingAlpha = 0.8F;
constexpr float kSpinKept = 0.998F;
/// Down the slope of a bump a ball creeps slower than this, for many seconds.
constexpr float kCreepingSpeed = 5;
constexpr Millis kLongestRest = 1s;

bool aboveScreen(const Ball& ball) {
    return ball.y() < -Ball::kRadius;
}

}  // namespace

BallInPlay::BallInPlay(Scene& scene, Field& field, int theme, Vec2 parkedAt)
    : ball(creaPallina222(field.balls, parkedAt.x, parkedAt.y, theme)),
      circle(field.balls.add<Circle>(30, kClear)),
      c_(createImage(field.balls, "cerchio3.png", 45, 45)),
      c2_(createImage(field.balls, "cerchio4.png", 45, 45)),
      fr_(createImage(scene, "freccia_palla.png", 20, 20)) {
    fr_.setAnchor(0.5F, 0);
    showRing(true);
    moveCompanions();
}

void BallInPlay::serve(const Serve& serve, bool errorBall) {
    // Assigning only the Shot part resets the flags and hit count of the last ball, while its body
    // and pictures stay.
    static_cast<Shot&>(ball) = {.band_err = errorBall};
    ball.setPosition(serve.from);
    ball.setAlpha(1);
    ball.back.setAlpha(errorBall ? 0 : 1);
    ball.back2.setAlpha(errorBall ? 1 : 0);
    ball.body.setType(BodyType::Dynamic);
    ball.body.setSpin(0);
    ball.body.setVelocity(serve.velocity);
    band_ferma_ = serve.held;
    // Has to follow setAlpha(1), because showRing keeps the rings hidden around an invisible ball.
    showRing(true);
    moveCompanions();
}

bool BallInPlay::kickable() const {
    return !ball.bandSparato && !ball.sensor_band && !ball.band_guanto && !sinking();
}

void BallInPlay::kick(const Flick& flick, Vec2 foot) {
    ball.bandSparato = true;
    ball.band_col = false;
    // While this is set, fly cancels all sideways speed, which would spoil the kick.
    band_ferma_ = false;
    stillFor_ = {};
    ball.body.setSpin(0);
    // A flick of (400, -600) gives a velocity of (200, -300) and a force of the same figures at
    // foot.
    ball.body.setVelocity(flick.velocity / 2);
    ball.body.applyForce(flick.velocity / 2, foot);
    showRing(false);
}

void BallInPlay::showRing(bool shown) {
    const float alpha = shown && ball.alpha() > 0 ? kRingAlpha : 0;
    c_.setAlpha(ball.band_err ? 0 : alpha);
    c2_.setAlpha(ball.band_err ? alpha : 0);
}

void BallInPlay::sink() {
    ball.body.setType(BodyType::Kinematic);
    ball.body.setVelocity({0, 300});
    ball.setAlpha(0);
    showRing(false);
}

void BallInPlay::fly(Effects& effects, float smokeRange) {
    moveCompanions();
    const float speed = speedOf(ball.body.velocity());
    if (ball.bandSparato) {
        slowDown(speed);
        sinkIfSpent(speed);
        // Once set, this stays set until the next serve, even after the ball has come down again.
        ball.band_air |= aboveScreen(ball);
    }
    if (ball.bandSparato && speed > kFireSpeed) {
        // The heading is the way moved since the last frame, so it must be taken before the
        // positions shift below.
        effects.burn(ball, headingOf(ball.position() - oneFrameBack_), smokeRange);
    } else {
        effects.putOutFire();
    }
    // exchange stores the current position and hands back the previous one, so both move along by
    // one frame.
    twoFramesBack_ = std::exchange(oneFrameBack_, ball.position());
    if (band_ferma_) ball.body.setVelocity({0, ball.body.velocity().y});
}

void BallInPlay::moveCompanions() {
    circle.setPosition(ball.position());
    c_.setPosition(ball.position());
    c2_.setPosition(ball.position());
    c_.setRotation(c_.rotation() + static_cast<float>(5 * (3 * ball.countTraversa + 1)));
    c2_.setRotation(c2_.rotation() + 5);
    ball.om.setRotation(-ball.rotation());

    fr_.setX(ball.x());
    fr_.setAlpha(aboveScreen(ball) ? 0.6F : 0);
    // The arrow grows with the height above the screen: half a screen up gives 0.5, and beyond two
    // screens it stays at 2.
    fr_.setScale(std::clamp(-ball.y() / ball._H, 0.01F, 2.0F));
}

void BallInPlay::slowDown(float speed) {
    if (speed == 0) return;
    Body& body = ball.body;
    body.setSpin(body.spin() * kSpinKept);
    body.applyForce(dragOn(body.velocity(), kLevelRules.air));
    if (!ball.sensor_band && !ball.band_col)
        body.applyForce(curveOn(body.velocity(), body.spin(), kLevelRules.curve));
}

void BallInPlay::sinkIfSpent(float speed) {
    if (ball.sensor_band || ball.band_guanto) return;
    // One frame at kCreepingSpeed or faster starts the count again, so only an unbroken crawl adds
    // up to kLongestRest.
    stillFor_ = speed < kCreepingSpeed ? stillFor_ + kStep : 0ms;
    // A dead stop below the stop line sinks the ball at once; higher up it gets the full
    // kLongestRest first.
    const bool stoppedOnPitch = speed == 0 && ball.y() > stopLine(ball._H);
    if (stoppedOnPitch || reached(stillFor_, kLongestRest)) sink();
}

}  // namespace play
