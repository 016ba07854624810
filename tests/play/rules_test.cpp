/*
 * Holds the level rules to worked numbers, from the finger's flick through drag and curve to the
 * points of a goal, and then checks the bounds of random serves. The rules are called directly,
 * without a scene. Screen y grows downwards, so a negative y speed goes up.
 */
#include "play/rules.hpp"

#include <gmock/gmock.h>

#include "play/serve.hpp"

namespace play {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Size kScreen{568, 320};

TEST(Flick, KeepsItsDirectionAndIsCapped) {
    const struct {
        Vec2 stride;
        Millis time;
        float fullPowerAbove;
        Vec2 velocity;
    } cases[] = {
        {{6, -8}, 20ms, 2000, {300, -400}}, {{-18, 24}, 10ms, 2000, {-1200, 1600}},
        {{0, -15}, 10ms, 2000, {0, -1500}}, {{1, 0}, 0ms, 2000, {1000, 0}},
        {{10, 0}, 10ms, 1000, {1000, 0}},   {{10.5, 0}, 10ms, 1000, {2000, 0}},
        {{0, 0}, 10ms, 2000, {0, 0}},
    };
    // A stride of 10 in 20 ms is 500 a second, under the limit, so it stays {300, -400}; 30 in 10
    // ms would be 3000 and is cut to 2000. A time of 0 counts as 1 ms, and 10.5 in 10 ms, just
    // past a limit of 1000, jumps to the full 2000.
    for (const auto& c : cases) {
        const Flick flick =
            flickBetween({}, {.position = c.stride, .time = c.time}, c.fullPowerAbove);
        EXPECT_LT((flick.velocity - c.velocity).length(), 0.01) << &c - cases;
    }
}

TEST(Flight, DragBitesHarderAtLowSpeedAndOnlyAStrongSpinCurves) {
    EXPECT_NEAR(dragOn({60, 0}, kLevelRules.air).x, -0.6, 1e-4);
    EXPECT_NEAR(dragOn({0, -59}, kLevelRules.air).y, 1.77, 1e-4);
    EXPECT_NEAR(dragOn({19, 0}, kLevelRules.air).x, -8.55, 1e-4);

    EXPECT_EQ(curveOn({1000, 0}, 250, kLevelRules.curve), Vec2{});
    EXPECT_EQ(curveOn({1000, -500}, 1600, kLevelRules.curve), (Vec2{10, 40}));
    EXPECT_EQ(curveOn({1000, 0}, -9000, kLevelRules.curve), (Vec2{-20, -80}));
}

TEST(GoalPoints, GrowWithSpeedHeightAndCrossbarHits) {
    const struct {
        float above;
        float speed;
        int crossbars;
        bool kickedLast;
        int points;
    } cases[] = {
        {60, 300, 0, true, 12},  {71, 300, 0, true, 24},   {117, 300, 0, true, 48},
        {30, 300, 0, true, 12},  {80, 500, 1, false, 160}, {80, 500, 1, true, 80},
        {60, 110, 2, false, 52}, {80, 300, 0, false, 24},  {80, 24, 0, true, 0},
    };
    // At speed 300 the heights 60, 71 and 117 give 12, 24 and 48. At 500 one crossbar hit pays 80
    // if the ball was kicked again after it, 160 if not.
    for (const auto& c : cases) {
        const Crossing crossing{{520, 320 - c.above}, {c.speed, 0}};
        const Shot shot{.bandSparato = c.kickedLast, .countTraversa = c.crossbars};
        EXPECT_EQ(goalPoints(crossing, shot, 320, kLevelRules.points), c.points) << &c - cases;
    }
}

TEST(Serve, FromAnywhereComesFromAboveOrOverTheGoalAndNeverHeadsForIt) {
    Random random(7);
    int fromTheSide = 0;
    for (int i = 0; i < 2000; ++i) {
        const Serve serve = nextServe({}, kScreen, random);
        ASSERT_LE(serve.velocity.x, 0);
        ASSERT_FALSE(isOut(serve.from, kScreen));
        if (serve.from.y == -64) {
            // From above, x runs from a quarter of the width, 568 / 4 = 142, to 20 past the right
            // edge.
            ASSERT_THAT(serve.from.x, AllOf(Ge(142), Le(588)));
            ASSERT_EQ(serve.velocity.y<0, serve.from.x> 568);
        } else {
            ++fromTheSide;
            ASSERT_EQ(serve.from.x, 608);
            ASSERT_THAT(serve.from.y, AllOf(Ge(80), Le(106)));
            ASSERT_THAT(serve.from.x + serve.velocity.x, AllOf(Ge(142), Le(189)));
        }
    }
    EXPECT_THAT(fromTheSide, AllOf(Ge(350), Le(510)));
}

}  // namespace
}  // namespace play
