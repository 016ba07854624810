#include "engine/runtime.hpp"
#include "play/ball_contacts.hpp"
#include "play/countdown.hpp"
#include "play/effects.hpp"
#include "play/swipe_rules.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {

using namespace kit;

namespace {

/// Its kick never sends a ball back faster than this.
constexpr play::KickRule kOlderKick{.least = {-100, -1200}, .most = {1200, 1200}};

}  // namespace

void LevelArcadeOlder::start() {
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::pictureCountDown(*this, sounds_, 25, [this] {
        if (over_ || exit_.leaving()) return;
        runtime().physics().start();
        occupaSchermo();
    });
}

void LevelArcadeOlder::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    listenToBall();
}

void LevelArcadeOlder::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void LevelArcadeOlder::listenToBall() {
    if (!ball_) return;
    kick_ = ball_->circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ = play::routeContacts(
        *this, ball_->ball,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete =
             [this](const Contact&) {
                 if (ambience_.anim != 1) return;
                 porta_.play();
                 meta_porta_.play();
                 sounds_.play("rete", channels_.net);
             },
         .ground = [this] { sounds_.playFile(ground_.sound, channels_.pitch); },
         .traversa = [this](bool) { sounds_.play("rimbalzo_traversa", channels_.crossbar); }});
}

void LevelArcadeOlder::touchBall(const Touch& touch) {
    if (!touch.moved() || !ball_ || !ball_->kickable()) return;
    // Neither the tracker nor the trail has heard this move yet.
    ball_->kick(tracker_.velocityTo(touch), trail_.anchor(), kOlderKick);
    play::hitMark(top_, touch.position, trail_.angle());
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void LevelArcadeOlder::step() {
    if (!ball_) return;
    ball_->follow();
    if (!runtime().physics().running()) return;
    ball_->fly();
    if (play::isOut(ball_->ball.position(), runtime().screen())) ballLeft();
}

void LevelArcadeOlder::ballLeft() {
    if (play::leavingCosts(ball_->ball)) addError();
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    ball_.reset();
    if (counters_.errors < rules_.errors) {
        creaPalla();
    } else {
        endGame();
    }
}

void LevelArcadeOlder::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    ball_->ball.sensor_band = true;
    const play::Crossing crossing{contact.position, contact.velocity};
    // Bound to this ball: it ends with it, whatever comes first.
    ball_->after(300ms, [this, crossing] { settleGoal(crossing); });
}

void LevelArcadeOlder::settleGoal(const play::Crossing& crossing) {
    Ball& ball = ball_->ball;
    ball_->sink();
    ball.bandRete = true;
    if (ball.band_err) {
        addError();
        return;
    }
    const int points = play::goalPoints(crossing, ball, _H, play::kArcadeRules.points);
    play::floatPoints(top_, points, crossing.position);
    counters_.points += points;
    ++counters_.goals;
    retext(points_text_, "Points: " + std::to_string(counters_.points));
    retext(goals_text_, "Goals: " + std::to_string(counters_.goals));
    if (counters_.goals % rules_.errorBackEvery == 0 && counters_.errors > 0) {
        marks_.giveBack(counters_.errors--);
    }
}

void LevelArcadeOlder::retext(TextObject& line, const std::string& words) {
    line.aggiornaText(words);
    slide_.rehome(line, {5 + line.width() / 2, line.y()});
}

void LevelArcadeOlder::addError() {
    if (counters_.errors >= rules_.errors) return;
    marks_.light(++counters_.errors);
}

void LevelArcadeOlder::creaPalla() {
    const play::ArcadeServe serve = play::streamServe(runtime().random(), runtime().screen(),
                                                      counters_.goals, false, play::kOlderServe);
    const bool errorBall = counters_.goals % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    const BallKind kind = errorBall ? BallKind{ErrorBall{}} : ballKindOf(game.db, ambience_.ball);
    ball_ = std::make_unique<play::SwipeBall>(
        balls_, serve.from,
        play::SwipeBallLook{
            .kind = kind, .ringAlpha = 0.8F, .errorRing = "cerchio4.png", .sinksOnlyLow = true});
    ball_->ball.body.setVelocity(serve.velocity);
    play::applyTorque(ball_->ball.body, serve.torque);
    attachPlay();
}

}  // namespace scenes
