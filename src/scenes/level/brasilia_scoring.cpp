/*
 * Turns what a ball does into entries in `tally_`, points on screen and changes to the limit. An
 * error ball in the goal earns nothing and goes to the limit instead, but one that hits the eye
 * still scores.
 */
#include "scenes/level/brasilia.hpp"

namespace scenes {

using engine::Vec2;

void Brasilia::reachGoalLine() {
    const kit::Ball& ball = inPlay_.ball;
    if (!ball.band_err) tally_.m_tr = std::max<data::Count>(tally_.m_tr, ball.countTraversa);
}

void Brasilia::hitCrossbar() {
    ++tally_.tr;
    if (!inPlay_.ball.band_err) return;
    ++tally_.er_tr;
    limit_.errorBallHitCrossbar();
}

void Brasilia::scoreGoal(int points, Vec2 place) {
    if (inPlay_.ball.band_err) {
        limit_.errorBallScored();
        return;
    }
    ++tally_.goals;
    if (inPlay_.ball.band_air) ++tally_.air;
    // The best shot is a maximum, not a sum: shots of 30, 50 and 40 leave 50.
    tally_.shot = std::max<data::Count>(tally_.shot, points);
    addPoints(points, place);
}

void Brasilia::hitEye(int points, Vec2 place) {
    ++(inPlay_.ball.band_err ? tally_.err_eyes : tally_.eyes);
    if (points == play::kEyeCentrePoints) ++tally_.center_eyes;
    addPoints(points, place);
}

void Brasilia::addPoints(int points, Vec2 place) {
    tally_.points += points;
    play::floatPoints(*this, points, place);
    scoreGroup_.setPunti(tally_.points);
    scoreGroup_.setBest(tally_.shot);
}

void Brasilia::ballLeft() {
    // The limit must count this ball before it is asked whether another may follow.
    limit_.ballLeft(inPlay_.ball);
    limit_.allowsAnotherBall() ? creaPalla() : fineGame();
}

}  // namespace scenes
