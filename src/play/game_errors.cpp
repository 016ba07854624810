/*
 * Counts errors up to the limit and decides which serves are error balls.
 */
#include "play/game_errors.hpp"

namespace play {

void ErrorTally::add() {
    if (full()) return;
    marks_.light(++count_);
}

void ErrorTally::giveBackOn(int goals, int every) {
    if (goals % every != 0 || count_ == 0) return;
    marks_.giveBack(count_--);
}

// Calls alternate while the goals stay at a multiple: with period 3 and 6 goals, true, false,
// true.
bool ErrorBalls::next(int goals) {
    const bool errorBall = goals % period_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    return errorBall;
}

}  // namespace play
