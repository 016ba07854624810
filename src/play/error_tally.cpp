/*
 * Keeps count and markers in step: adding lights the raised count, giving back puts out the count
 * before it drops.
 */
#include "play/error_tally.hpp"

namespace play {

void ErrorTally::add() {
    if (full()) return;
    marks_.light(++count_);
}

void ErrorTally::giveBackOn(int goals, int every) {
    if (goals % every != 0 || count_ == 0) return;
    marks_.giveBack(count_--);
}

}  // namespace play
