/*
 * Runs the arcade game from the countdown to each new ball. While the physics run, every frame
 * moves the ball on and looks whether it is out; touches kick it, and its contacts play sounds,
 * count crossbar hits or begin a goal. A goal is whistled at once and settled 300 ms later, and
 * the ball is not replaced before that. The lives lost then decide between a new ball and the end.
 */
#include "play/countdown.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/arcade/level_arcade.hpp"

namespace scenes {

using namespace kit;

void LevelArcade::start() {
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::pictureCountDown(*this, sounds_, channels_.startWhistle, [this] {
        if (over_ || exit_.leaving()) return;
        runtime().physics().start();
        hud_.occupaSchermo();
    });
}

void LevelArcade::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = inPlay_.circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ =
        inPlay_.ball.body.onContact(*this, [this](const Contact& contact) { meet(contact); });
}

// A goal waiting to be settled is not cancelled here, so it can still cost a life during a pause;
// `resumeGame` checks for that.
void LevelArcade::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void LevelArcade::touchBall(const Touch& touch) {
    // A finger that rests on the ball does not kick it, as the kick takes its speed from the move.
    if (!touch.moved() || !inPlay_.kickable()) return;
    inPlay_.kick(tracker_.velocityTo(touch), trail_.point());

    Image& flash =
        at(createImage(strGroup_, "hit_ball.png", 60, 60), touch.position.x, touch.position.y);
    flash.setRotation(trail_.angle());
    flash.setAlpha(0.7F);
    flash.setScale(0.3F);
    tween(flash).to({.scale = 1.5, .alpha = 0}, 200ms).thenRemove();
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void LevelArcade::step() {
    if (!runtime().physics().running()) {
        inPlay_.follow();
        return;
    }
    inPlay_.fly();
    // A goal is settled before its ball can be given out again.
    if (settling_.active() || !play::isOut(inPlay_.ball.position(), runtime().screen())) return;
    ballLeft();
}

// A ball that crossed the line has been dealt with in `countGoal` and costs nothing more. Of the
// others, an ordinary ball costs a life, and an error ball only if `bandSparato` and
// `bandTraversa()` are both false.
void LevelArcade::ballLeft() {
    const Ball& ball = inPlay_.ball;
    if (!ball.sensor_band) {
        const bool untouchedErrorBall = !ball.bandSparato && !ball.bandTraversa();
        if (!ball.band_err || untouchedErrorBall) loseLife();
    }
    if (counters_.livesLost < rules_.lives) {
        creaPalla();
    } else {
        fineGame();
    }
}

void LevelArcade::meet(const Contact& contact) {
    const std::string& other = contact.other.myName();
    Ball& ball = inPlay_.ball;
    if (contact.phase == Contact::Phase::Ended) {
        // Only for a ball that has not crossed the line; `ballLeft` reads this flag to judge error
        // balls.
        if (other == "Traversa" && !ball.bandRete && !ball.sensor_band) ball.bandSparato = false;
        return;
    }
    ball.band_col = true;
    if (other == "sensor") {
        crossLine(contact);
    } else if (other == "prerete") {
        const float vx = contact.velocity.x;
        // The limits themselves belong to the weaker shake: 501 gives `Forte`, 500 `Medio`, 100
        // `Piano`, and so does any speed to the left.
        porta_.setSequence(vx > 500   ? Porta::Shake::Forte
                           : vx > 100 ? Porta::Shake::Medio
                                      : Porta::Shake::Piano);
        porta_.shake();
        sounds_.play("rete", channels_.net);
    } else if (other == "Ground") {
        runtime().audio().play(campo_.sound, {.channel = channels_.pitch});
    } else if (other == "Traversa") {
        hitCrossbar();
    }
}

void LevelArcade::hitCrossbar() {
    Ball& ball = inPlay_.ball;
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    ++ball.countTraversa;
    // The condition picks which of the two counters is raised: error balls keep their own.
    ++(ball.band_err ? counters_.errorPosts : counters_.posts);
    ball.band_col = false;
    inPlay_.showRing();
}

void LevelArcade::crossLine(const Contact& contact) {
    Ball& ball = inPlay_.ball;
    // A ball can touch the sensor more than once. `sensor_band` is set at the first crossing, so a
    // second one neither whistles nor pays again.
    if (ball.bandRete || ball.sensor_band) return;
    sounds_.play("fischio", channels_.goal);
    ball.sensor_band = true;
    // Taken now and captured by copy, because the ball will have moved on by the time the goal is
    // settled.
    const play::Crossing crossing{contact.position, contact.velocity};
    settling_ = inPlay_.afterThisBall(300ms, [this, crossing] { countGoal(crossing); });
}

void LevelArcade::countGoal(const play::Crossing& crossing) {
    Ball& ball = inPlay_.ball;
    inPlay_.sink();
    ball.bandRete = true;
    if (ball.band_err) {
        loseLife();
        return;
    }
    const int points = play::arcadePoints(crossing, ball, _H);
    play::floatPoints(*this, points, crossing.position);
    counters_.points += points;
    ++counters_.goals;
    scoreGroup_.setGoals(counters_.goals);
    scoreGroup_.setPunti(counters_.points);
    scoreGroup_.setRec(record_);
    // With a period of 10 and two lives lost, the tenth goal leaves one lost; with none lost,
    // nothing is given back. The decrement comes first, so the marks show the new number.
    if (counters_.goals % rules_.lifeBackEvery == 0 && counters_.livesLost > 0) {
        errGroup_.setError(--counters_.livesLost);
    }
}

void LevelArcade::loseLife() {
    // The limit keeps the count from passing the number of lives, whichever way the life is lost.
    if (counters_.livesLost < rules_.lives) errGroup_.setError(++counters_.livesLost);
}

void LevelArcade::creaPalla() {
    // The goal count stands still when a ball is missed, so `lastWasError_` is needed to keep two
    // error balls from coming in a row. With a period of 5 and 5 goals, an error ball is followed
    // by an ordinary one; if that is missed, an error ball comes again. The period must not be
    // zero.
    const bool errorBall = counters_.goals % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    inPlay_.serve(play::arcadeServe(runtime().random(), _W), errorBall);
}

}  // namespace scenes
