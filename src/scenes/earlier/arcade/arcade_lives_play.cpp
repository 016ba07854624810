/*
 * Drives play from the first tap to the last ball. attachPlay() routes frames, touches and
 * contacts here; step() moves the ball and hands one that is off the screen to ballLeft(), which
 * serves it again or ends the game. A goal takes two steps: crossLine() marks the ball and starts
 * a timer, and countGoal() settles points and lives when it fires.
 */
#include "play/ball_contacts.hpp"
#include "play/countdown.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

using namespace kit;

void ArcadeLivesGame::start() {
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::pictureCountDown(*this, sounds_, channels_.startWhistle, [this] {
        // The game can end or the scene begin to leave while the countdown runs, and play must not
        // start then.
        if (over_ || exit_.leaving()) return;
        runtime().physics().start();
        board().hud.occupaSchermo();
    });
}

void ArcadeLivesGame::attachPlay() {
    // The pause panel can also open over a game that was not paused; one set of listeners plays.
    listeners_.cancel();
    listeners_.frame = onFrame([this](Frame) { step(); });
    listeners_.kick = inPlay().circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    listeners_.contacts = play::routeContacts(
        *this, inPlay().ball,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete = [this](const Contact& contact) { shakeNet(contact.velocity.x); },
         .ground = [this] { sounds_.playFile(pitchSound_, channels_.pitch); },
         .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void ArcadeLivesGame::touchBall(const Touch& touch) {
    if (!touch.moved() || !inPlay().kickable()) return;
    inPlay().kick(tracker_->velocityTo(touch), trail_->point());

    play::hitMark(strGroup(), touch.position, trail_->angle());
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void ArcadeLivesGame::step() {
    // begin() attaches this listener while physics is still paused, so until the countdown is over
    // the kick zone and rings only keep to the ball.
    if (!runtime().physics().running()) {
        inPlay().follow();
        return;
    }
    flyBall();
    // A goal is settled before its ball can be given out again.
    if (settling_.active() || !play::isOut(inPlay().ball.position(), runtime().screen())) return;
    ballLeft();
}

void ArcadeLivesGame::ballLeft() {
    if (play::leavingCosts(inPlay().ball)) loseLife();
    if (counters_.livesLost < rules_.lives) {
        creaPalla();
    } else {
        fineGame();
    }
}

void ArcadeLivesGame::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    if (!counted) return;
    Ball& ball = inPlay().ball;
    ++(ball.band_err ? counters_.errorPosts : counters_.posts);
    inPlay().showRing();
}

void ArcadeLivesGame::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    inPlay().ball.sensor_band = true;
    // Place and speed are copied now, since the ball will have moved on when the goal is settled
    // 300 ms later.
    const play::Crossing crossing{contact.position, contact.velocity};
    settling_ = inPlay().afterThisBall(300ms, [this, crossing] { countGoal(crossing); });
}

void ArcadeLivesGame::countGoal(const play::Crossing& crossing) {
    Ball& ball = inPlay().ball;
    inPlay().sink();
    ball.bandRete = true;
    // An error ball in the net costs a life and pays nothing. Even the last life does not end the
    // game here; ballLeft() does that once the ball is out, or resumeGame() after a pause.
    if (ball.band_err) {
        loseLife();
        return;
    }
    const int points = play::goalPoints(crossing, ball, _H, play::kArcadeRules.points);
    play::floatPoints(*this, points, crossing.position);
    counters_.points += points;
    ++counters_.goals;
    board().scoreGroup.setGoals(counters_.goals);
    board().scoreGroup.setPunti(counters_.points);
    board().scoreGroup.setRec(record_);
    // Tested after the increment: from 3000 goals the first chance is 3010. With no life lost,
    // that goal gives nothing and the chance is not saved up.
    if (counters_.goals % rules_.lifeBackEvery == 0 && counters_.livesLost > 0) {
        board().errGroup.setError(--counters_.livesLost);
    }
}

void ArcadeLivesGame::loseLife() {
    // Capped at the number of lives, so a further loss before the game ends leaves the count and
    // the row as they are.
    if (counters_.livesLost < rules_.lives) board().errGroup.setError(++counters_.livesLost);
}

void ArcadeLivesGame::creaPalla() {
    // The goal count alone is passed on, so points and lost lives have no say in when an error
    // ball comes.
    const bool errorBall = errorBalls_.next(counters_.goals);
    inPlay().serve(play::arcadeServe(runtime().random(), _W), errorBall);
}

}  // namespace scenes
