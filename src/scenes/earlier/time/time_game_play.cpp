/*
 * Runs the ball in play, from the frame steps and contacts that attachPlay subscribes to until
 * detachPlay cancels them. A ball is served, perhaps kicked, and may cross the line, after which
 * it is settled 300 ms later. Once it is out of the screen with no settling pending, ballLeft
 * serves the next or ends the game.
 */
#include "engine/runtime.hpp"
#include "play/ball_contacts.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/time/time_game.hpp"

namespace scenes {

using namespace kit;

void TimeGame::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = inPlay_.circle.onTouch([this](const Touch& touch) {
        if (playing_) touchBall(touch);
    });
    contacts_ = play::routeContacts(
        *this, ball_,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete = [this](const Contact&) { goalFront_.shakeNet(sounds_, channels_.net); },
         .ground = [this] { sounds_.playFile(goalFront_.ground.sound, channels_.pitch); },
         .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void TimeGame::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void TimeGame::kick(Vec2 finger, Vec2 foot, Vec2 flash, float angle) {
    // A refused kick leaves no mark and makes no sound either.
    if (!inPlay_.kickable()) return;
    inPlay_.kick(finger, foot, kTimeKick);
    play::hitMark(top_, flash, angle, play::kSwipeHitMark);
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void TimeGame::step() {
    follow();
    if (!runtime().physics().running()) return;
    if (!inPlay_.sinking()) {
        // A ball that has come to rest beyond the edge, behind the net, can never be kicked again.
        const bool offScreen = ball_.x() < 0 || ball_.x() > _W;
        const bool resting = play::speedOf(ball_.body.velocity()) == 0;
        // A ball that has crossed the line is left out, since settleGoal will sink it.
        if (offScreen && resting && !ball_.sensor_band) {
            inPlay_.sink();
        } else {
            inPlay_.flightStep();
        }
    }
    // A goal is settled before its ball can be given out again.
    if (settling_.active() || !play::isOut(ball_.position(), runtime().screen())) return;
    ballLeft();
}

void TimeGame::follow() {
    inPlay_.follow();
    shadowed_.follow();
}

void TimeGame::ballLeft() {
    // An error ball costs seconds here only if it was neither kicked, nor in goal, nor on the
    // crossbar.
    const bool untouchedErrorBall =
        ball_.band_err && !ball_.sensor_band && !ball_.bandSparato && !ball_.bandTraversa();
    if (untouchedErrorBall) {
        clock_.lose(kErrorPenalty);
        showSeconds(-kErrorPenalty, {_W / 2, _H / 2});
    }
    // Checked after the penalty, so the seconds just lost count in deciding whether another ball
    // comes.
    if (clock_.out()) {
        endGame();
    } else {
        creaPalla();
    }
}

void TimeGame::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    // A served ball that strikes the crossbar by itself wins neither a hit nor seconds.
    if (!counted) return;
    ++score_.crossbarHits;
    if (!ball_.band_err) return;
    // Seconds won by the last ball can bring an empty clock back, and ballLeft then serves another
    // ball.
    clock_.gain(kCrossbarBonus);
    showSeconds(kCrossbarBonus, ball_.position());
}

void TimeGame::crossLine(const Contact& contact) {
    // The mode is told before sensor_band is set, so it still finds the flag as it was before the
    // crossing.
    lineCrossed(contact);
    sounds_.play("fischio", channels_.goal);
    ball_.sensor_band = true;
    // It is settled also during a pause.
    settling_ = inPlay_.afterThisBall(300ms, [this] { settleGoal(); });
}

void TimeGame::settleGoal() {
    inPlay_.sink();
    ball_.bandRete = true;
    if (!ball_.band_err) {
        goalSettled();
        return;
    }
    clock_.lose(kErrorPenalty);
    showSeconds(-kErrorPenalty, ball_.position());
}

void TimeGame::creaPalla() {
    // The first ball is number 1 and is not served here, so the first one served is number 2.
    ++ballNumber_;
    inPlay_.serve(nextServe(), isErrorBall(ballNumber_, errorPeriod_));
    // Puts the ball's picture and shadow at the new place at once rather than at the next frame.
    follow();
}

}  // namespace scenes
