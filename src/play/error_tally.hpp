#pragma once

#include "play/error_marks.hpp"

namespace play {

/// The errors of a game that ends on its last one, each lit on the markers as it is made.
class ErrorTally {
public:
    ErrorTally(ErrorMarks& marks, int most) : marks_(marks), most_(most) {}

    bool full() const { return count_ >= most_; }
    /// One more, unless the game has all it can take.
    void add();
    /// One back when the goals have reached a multiple of `every`, if there is one to give.
    void giveBackOn(int goals, int every);

private:
    ErrorMarks& marks_;
    const int most_;
    int count_ = 0;
};

}  // namespace play
