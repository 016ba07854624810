#pragma once

#include "engine/random.hpp"

namespace play {

/// Every so often an error ball comes in place of a normal one: when a count of the game, its
/// goals say, is a multiple of a period drawn once a game, yet never two in a row.
class ErrorBalls {
public:
    /// The range that the period is drawn from.
    struct Periods {
        int shortest;
        int longest;
    };

    ErrorBalls(engine::Random& random, Periods periods)
        : period_(random.between(periods.shortest, periods.longest)) {}

    /// Whether the ball served now is an error ball, with `count` as it stands.
    bool next(int count) {
        lastWasError_ = count % period_ == 0 && !lastWasError_;
        return lastWasError_;
    }

private:
    int period_;
    bool lastWasError_ = false;
};

}  // namespace play
