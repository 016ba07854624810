/*
 * Runs the practice itself, from the countdown to each new ball. Every frame `step` moves the
 * glove and the arrow, applies drag and curve to a kicked ball, and replaces a ball that is out or
 * ends the level. Touches and contacts arrive between frames and leave their marks in the ball's
 * flags, which `fly` and `touchBall` read to decide what the ball may still do. A goal is scored
 * 300 ms after the line is crossed, and `settling_` keeps the ball in play until then.
 */
#include <limits>

#include "play/ball_contacts.hpp"
#include "play/effects.hpp"
#include "play/whistles.hpp"
#include "scenes/earlier/practice/practice.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kGloveSpeed = 50;
// The countdown's whistle is larger than the final one.
constexpr Size kStartWhistle{200, 140};

}  // namespace

void Practice::start() {
    // `exchange` sets the flag and returns its old value, so only the first call starts a
    // countdown.
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::countDown(
        *this, [this] { kickOff(); }, [this] { sounds_.play("fischio", channels_.startWhistle); },
        kStartWhistle);
}

void Practice::kickOff() {
    // The scene can be left during the countdown, and its callback must not start play then.
    if (exit_.leaving()) return;
    runtime().physics().start();
    hud_.occupaSchermo();
    // Only the first crossed ball gets this fixed push; later ones are drawn in `creaPalla`.
    if (setup_.serve == PracticeServe::Crossed) {
        inPlay_.ball.body.setVelocity({-200, 0});
    } else {
        inPlay_.ball.setPosition(_W / 4, _H - 64);
    }
    if (guanto_) guanto_->body.setVelocity({0, kGloveSpeed});
    if (level_) level_->startClock();
    held_ = setup_.serve == PracticeServe::Held;
}

void Practice::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = inPlay_.circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ = play::routeContacts(
        *this, inPlay_.ball,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete = [this](const Contact& contact) { shakeNet(contact.velocity.x); },
         .ground = [this] { sounds_.playFile(campo_.sound, channels_.pitch); },
         .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void Practice::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void Practice::touchBall(const Touch& touch) {
    Ball& ball = inPlay_.ball;
    // `bandSparato` allows one kick for each ball.
    if (!touch.moved() || !tracker_->admits(touch) || ball.bandSparato) return;
    // A held ball waits for a finger that has moved since its last event.
    if (setup_.serve == PracticeServe::Held && touch.position == tracker_->position()) return;
    ball.bandSparato = true;
    ball.band_col = false;
    held_ = false;
    // By the kick rule, a finger at 800 along an axis gives 1200 and, halved, 600; at 1200 it
    // gives 1800, is held to 1500 and ends as 750.
    const Vec2 push = play::kickFrom(tracker_->velocityTo(touch), kPracticeKick);
    ball.body.setVelocity(push);
    ball.body.applyForce(push, trail_->point());
    inPlay_.c.setAlpha(0);
    inPlay_.c2.setAlpha(0);

    play::hitMark(strGroup_, touch.position, trail_->angle());
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void Practice::step() {
    if (!runtime().physics().running()) {
        inPlay_.follow();
        pointArrow();
        return;
    }
    fly();
    pointArrow();
    // A ball that has crossed the line may be out already, but it must stay until `countGoal` has
    // scored it.
    if (settling_.active() || !play::isOut(inPlay_.ball.position(), runtime().screen())) return;
    if (level_ && !level_->ballLeft(inPlay_.ball)) {
        fineGame();
        return;
    }
    creaPalla();
}

void Practice::fly() {
    inPlay_.follow();
    sweepGlove();
    Ball& ball = inPlay_.ball;
    Body& body = ball.body;
    // Only the sideways speed is cleared, so a held ball still drops onto the pitch.
    if (held_) body.setVelocity({0, body.velocity().y});
    if (!ball.bandSparato || inPlay_.sinking()) return;
    const Vec2 velocity = body.velocity();
    const float speed = play::speedOf(velocity);
    if (speed == 0) {
        inPlay_.stopped(stopLine());
        return;
    }
    // The loss is taken once a frame: after 60 frames about 89% of the spin is left.
    body.setSpin(body.spin() * 0.998F);
    body.applyForce(play::dragOn(velocity, kPracticeRules.air));
    // The curve ends once the ball has crossed the line or `band_col` is set; drag goes on.
    if (!ball.sensor_band && !ball.band_col)
        body.applyForce(play::curveOn(velocity, body.spin(), kPracticeRules.curve));
}

float Practice::stopLine() const {
    if (setup_.stopAboveBottom) return _H - *setup_.stopAboveBottom;
    // On a screen 480 high this is 335 less the ball's height, while a `stopAboveBottom` of 100
    // gives 380.
    return _H - 145 * _H / 480 - inPlay_.ball.height();
}

void Practice::sweepGlove() {
    if (!guanto_) return;
    Body& body = guanto_->body;
    const float y = guanto_->node.y();
    const float vy = body.velocity().y;
    // Testing the direction as well as the place keeps a glove that is already on its way back
    // from being turned again on the next frame.
    if (y < gloveTop_ && vy < 0) body.setVelocity({0, kGloveSpeed});
    if (y > gloveBottom_ && vy > 0) body.setVelocity({0, -kGloveSpeed});
}

void Practice::pointArrow() {
    const Ball& ball = inPlay_.ball;
    fr_.setPosition(ball.x(), 0);
    if (ball.y() < -ball.height() / 2) {
        fr_.setAlpha(0.6F);
        // The arrow grows with the ball's height above the screen: 160 above a screen 480 high
        // gives a scale of 0.33. The lower bound keeps the scale above zero.
        fr_.setScale(std::clamp(-ball.y() / _H, 0.01F, 2.0F));
    } else {
        fr_.setAlpha(0);
    }
}

void Practice::shakeNet(float vx) {
    // Every ball that reaches the net shakes it, however slow.
    porta_.setSequence(*play::netShake(vx, -std::numeric_limits<float>::infinity()));
    porta_.shake();
    sounds_.play("rete", channels_.net);
}

void Practice::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    // The sound and the ring come with every hit, but the level hears only of the counted ones.
    if (level_ && counted) level_->crossbarHit(inPlay_.ball);
    inPlay_.showRing();
}

void Practice::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    inPlay_.ball.sensor_band = true;
    // Place and velocity are copied now, since the ball will have moved on when the goal is
    // counted.
    const play::Crossing crossing{contact.position, contact.velocity};
    settling_ = inPlay_.afterThisBall(300ms, [this, crossing] { countGoal(crossing); });
}

void Practice::countGoal(const play::Crossing& crossing) {
    Ball& ball = inPlay_.ball;
    inPlay_.sink();
    ball.bandRete = true;
    // An error ball sinks like any other but brings no points, and in a level it is reported as an
    // error.
    if (ball.band_err) {
        if (level_) level_->errorBallScored();
        return;
    }
    const int points = play::goalPoints(crossing, ball, _H, kPracticeRules.points);
    play::floatPoints(*this, points, crossing.position);
    // The best is a single goal, not a sum: goals of 120 and 90 leave a best of 120 and a total of
    // 210.
    best_ = std::max<data::Count>(best_, points);
    if (setup_.bestOnly) {
        scoreGroup_.setPunti(best_);
        return;
    }
    points_ += points;
    scoreGroup_.setPunti(points_);
    scoreGroup_.setBest(best_);
}

void Practice::creaPalla() {
    // Without a level no errors are counted, so the kinds simply take turns.
    const int errors = level_ ? level_->errors() : 0;
    // In a level an error ball comes only while the error count is a multiple of the period: with
    // a period of 3, counts 0 and 3 allow one, 1 and 2 do not. Two never follow each other.
    const bool errorBall = setup_.errorBalls && errors % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    inPlay_.ball.back.setAlpha(errorBall ? 0 : 1);
    if (setup_.serve == PracticeServe::Crossed) {
        engine::Random& random = runtime().random();
        const int r = random.between(1, 400);
        // A draw of 100, for example, enters 40 beyond the right edge at height 100 with velocity
        // (-340, -180); draws from 150 up come in from above.
        inPlay_.serve(crossedBall(r, random.between(-75, 10), _W), errorBall);
        return;
    }
    inPlay_.serve({.from = {_W / 4, _H - 64}}, errorBall);
    // The kick cleared the hold, so each new ball has to be held afresh.
    held_ = setup_.serve == PracticeServe::Held;
}

}  // namespace scenes
