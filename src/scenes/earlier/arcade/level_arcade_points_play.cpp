#include "engine/runtime.hpp"
#include "kit/arcade/star_burst.hpp"
#include "play/ball_contacts.hpp"
#include "play/effects.hpp"
#include "play/swipe_rules.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"

namespace scenes {

using namespace kit;

void LevelArcadePoints::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    listenToBall();
}

void LevelArcadePoints::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void LevelArcadePoints::listenToBall() {
    if (!ball_) return;
    kick_ = ball_->circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ =
        play::routeContacts(*this, ball_->ball,
                            {.sensor = [this](const Contact& contact) { crossLine(contact); },
                             .prerete =
                                 [this](const Contact&) {
                                     if (ambience_.anim != 1) return;
                                     porta_.play();
                                     meta_porta_.play();
                                     sounds_.play("rete", channels_.net);
                                 },
                             .ground = [this] { sounds_.playFile(ground_.sound, channels_.pitch); },
                             .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void LevelArcadePoints::stretch(const Touch& touch, Vec2 anchor) {
    if (!ball_ || !play::swipeCrosses(anchor, touch.position, ball_->ball.position())) return;
    kick(swipe_.velocity(anchor, touch), anchor, ball_->ball.position());
}

void LevelArcadePoints::touchBall(const Touch& touch) {
    // The swipe has not heard this move yet, so its last place is the finger's previous one.
    if (!touch.moved()) return;
    kick(swipe_.velocity(swipe_.lastPoint(), touch), touch.position, touch.position);
}

void LevelArcadePoints::kick(Vec2 finger, Vec2 foot, Vec2 flash) {
    if (!ball_ || !ball_->kickable()) return;
    ball_->kick(finger, foot);
    play::hitMark(top_, flash, swipe_.angle(), play::kSwipeHitMark);
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void LevelArcadePoints::step() {
    if (!ball_) return;
    ball_->follow();
    ball_->fly();
    if (play::isOut(ball_->ball.position(), runtime().screen())) ballLeft();
}

void LevelArcadePoints::ballLeft() {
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

void LevelArcadePoints::crossLine(const Contact& contact) {
    Ball& ball = ball_->ball;
    if (ball.countTraversa >= rules_.albumHits && !game.db.ballAlbumUnlocked(rules_.album)) {
        unlocks_.queue({Unlock::Kind::BallAlbum, rules_.album});
        unlocks_.next();
    }
    sounds_.play("fischio", channels_.goal);
    if (!ball.band_err)
        countShot(play::goalPoints({contact.position, contact.velocity}, ball, _H,
                                   play::kArcadeRules.points),
                  contact.position);
    ball.sensor_band = true;
    // Bound to this ball: it ends with it, whatever comes first.
    ball_->after(300ms, [this] { settleGoal(); });
}

void LevelArcadePoints::countShot(int points, Vec2 place) {
    if (points > counters_.bestShot) {
        // A failed write leaves the game as it is; the shot shows as the best all the same.
        static_cast<void>(game.db.raiseBestShot(points));
        counters_.bestShot = points;
        hud_.setBestShot(points);
        const NumberImage& shown = hud_.bestShot();
        fireworks(shown.position(), -100, 100,
                  {shown.width() * shown.xScale(), shown.height() * shown.yScale()});
    }
    play::floatUp(createPuntiImage2(top_, points, 2, false), place);
    counters_.points += points;
    ++counters_.goals;
    hud_.setPoints(counters_.points);
}

void LevelArcadePoints::settleGoal() {
    ball_->sink();
    ball_->ball.bandRete = true;
    if (ball_->ball.band_err) {
        addError();
    } else if (counters_.goals % rules_.errorBackEvery == 0 && counters_.errors > 0) {
        hud_.marks.giveBack(counters_.errors--);
    }
}

void LevelArcadePoints::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    if (counted) ++counters_.crossbarHits;
}

void LevelArcadePoints::addError() {
    if (counters_.errors >= rules_.errors) return;
    hud_.marks.light(++counters_.errors);
}

void LevelArcadePoints::creaPalla() {
    const play::ArcadeServe serve =
        play::streamServe(runtime().random(), runtime().screen(), counters_.goals,
                          runtime().device().model == "iPad", play::kPointsServe);
    const bool errorBall = counters_.goals % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    const BallKind kind = errorBall ? BallKind{ErrorBall{}} : ballKindOf(game.db, ambience_.ball);
    ball_ =
        std::make_unique<play::SwipeBall>(balls_, serve.from, play::SwipeBallLook{.kind = kind});
    ball_->ball.body.setVelocity(serve.velocity);
    play::applyTorque(ball_->ball.body, serve.torque);
    attachPlay();
}

void LevelArcadePoints::fireworks(Vec2 centre, float riseLow, float riseHigh, Size spread) {
    creaFuochi(top_, {.riseLow = riseLow,
                      .riseHigh = riseHigh,
                      .sound = sounds_.file("explosion"),
                      .centre = centre,
                      .spread = spread});
}

}  // namespace scenes
