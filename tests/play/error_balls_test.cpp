#include "play/error_balls.hpp"

#include <gmock/gmock.h>

namespace play {
namespace {

TEST(ErrorBalls, ComeAtMultiplesOfThePeriodButNeverTwoInARow) {
    engine::Random random(1);
    ErrorBalls errorBalls(random, {.shortest = 4, .longest = 4});
    // Goals served after, and whether that ball is an error ball.
    const struct {
        int goals;
        bool error;
    } serves[] = {
        // Without a goal, error balls and normal ones take turns.
        {0, true},
        {0, false},
        {0, true},
        {1, false},
        {3, false},
        {4, true},
        {4, false},
        {5, false},
        // A multiple reached right after an error ball waits for the next ball.
        {8, true},
        {12, false},
        {12, true},
    };
    for (const auto& [goals, error] : serves) {
        EXPECT_EQ(errorBalls.next(goals), error) << "after " << goals << " goals";
    }
}

}  // namespace
}  // namespace play
