#include "engine/runtime.hpp"
#include "kit/arcade/star_burst.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"

namespace scenes {

using namespace kit;

void LevelArcadePoints::stretch(const Touch& touch, Vec2 anchor) {
    const play::SwipeBall* ball = balls_.ball();
    if (!ball || !play::swipeCrosses(anchor, touch.position, ball->ball.position())) return;
    kick(swipe_.velocity(anchor, touch), anchor, ball->ball.position());
}

void LevelArcadePoints::touchBall(const Touch& touch) {
    // The swipe has not heard this move yet, so its last place is the finger's previous one.
    if (!touch.moved()) return;
    kick(swipe_.velocity(swipe_.lastPoint(), touch), touch.position, touch.position);
}

void LevelArcadePoints::kick(Vec2 finger, Vec2 foot, Vec2 flash) {
    if (!balls_.kick(finger, foot)) return;
    play::hitMark(top_, flash, swipe_.angle(), play::kSwipeHitMark);
}

void LevelArcadePoints::crossLine(const Contact& contact) {
    const Ball& ball = balls_.ball()->ball;
    if (ball.countTraversa >= rules_.albumHits && !game.db.ballAlbumUnlocked(rules_.album)) {
        unlocks_.queue({Unlock::Kind::BallAlbum, rules_.album});
        unlocks_.next();
    }
    sounds_.play("fischio", channels_.goal);
    // This arcade pays a goal as it meets the line; the older one only once it has settled.
    if (!ball.band_err)
        countShot(play::goalPoints({contact.position, contact.velocity}, ball, _H,
                                   play::kArcadeRules.points),
                  contact.position);
    balls_.settleLater(contact, [this](const play::Crossing&, const Ball& in) { settleGoal(in); });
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

void LevelArcadePoints::settleGoal(const Ball& ball) {
    if (ball.band_err) {
        errors_.add();
    } else {
        errors_.giveBackOn(counters_.goals, rules_.errorBackEvery);
    }
}

void LevelArcadePoints::creaPalla() {
    balls_.serve(counters_.goals, errorBalls_.next(counters_.goals));
    balls_.attach();
}

void LevelArcadePoints::fireworks(Vec2 centre, float riseLow, float riseHigh, Size spread) {
    // Stars made for each burst; the older arcade throws those of its pool, in its own figures.
    creaFuochi(top_, {.riseLow = riseLow,
                      .riseHigh = riseHigh,
                      .sound = sounds_.file("explosion"),
                      .centre = centre,
                      .spread = spread});
}

}  // namespace scenes
