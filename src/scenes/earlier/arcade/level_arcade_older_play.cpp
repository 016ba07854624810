/*
 * Runs the older arcade's play: the first release starts a countdown that sets the physics going,
 * a moving touch kicks the ball, and a ball over the line is whistled at once but settled later,
 * as a goal or an error. The goal count decides more than the score, since it also steers the next
 * serve and the errors given back.
 */
#include "engine/runtime.hpp"
#include "play/countdown.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {

using namespace kit;

namespace {

/// Its kick never sends a ball back faster than this.
constexpr play::KickRule kOlderKick{.least = {-100, -1200}, .most = {1200, 1200}};

}  // namespace

void LevelArcadeOlder::start() {
    // Later releases reach this too; only the first finds `started_` false, so there is one
    // countdown.
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::pictureCountDown(*this, sounds_, channels_.startWhistle, [this] {
        // The game may have ended or been left while the countdown ran.
        if (flow_.over() || flow_.leaving()) return;
        runtime().physics().start();
        occupaSchermo();
    });
}

void LevelArcadeOlder::touchBall(const Touch& touch) {
    if (!touch.moved()) return;
    // Neither the tracker nor the trail has heard this move yet.
    if (!balls_.kick(tracker_.velocityTo(touch), trail_.anchor(), kOlderKick)) return;
    // Its flash is larger and fainter than the points arcade's.
    play::hitMark(top_, touch.position, trail_.angle());
}

void LevelArcadeOlder::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    balls_.settleLater(contact, [this](const play::Crossing& crossing, const Ball& ball) {
        settleGoal(crossing, ball);
    });
}

void LevelArcadeOlder::settleGoal(const play::Crossing& crossing, const Ball& ball) {
    // An error ball in the goal costs an error and pays neither points nor a goal.
    if (ball.band_err) {
        errors_.add();
        return;
    }
    const int points = play::goalPoints(crossing, ball, _H, play::kArcadeRules.points);
    play::floatPoints(top_, points, crossing.position);
    counters_.points += points;
    ++counters_.goals;
    hud_.show(counters_.points, counters_.goals);
    // Follows the increment, so the goal just scored counts towards the error given back.
    errors_.giveBackOn(counters_.goals, rules_.errorBackEvery);
}

void LevelArcadeOlder::creaPalla() {
    balls_.serve(counters_.goals, errorBalls_.next(counters_.goals));
    balls_.attach();
}

void LevelArcadeOlder::liberaSchermo() {
    hud_.liberaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0.2}, 1000ms);
}

void LevelArcadeOlder::occupaSchermo() {
    hud_.occupaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0}, 500ms);
}

}  // namespace scenes
