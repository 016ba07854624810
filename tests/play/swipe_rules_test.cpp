#include "play/swipe_rules.hpp"

#include <gmock/gmock.h>

namespace play {
namespace {

TEST(SwipeKick, OnlyAStretchThatPassesTheBallLeftToRightKicksIt) {
    const Vec2 ball{100, 100};
    const struct {
        Vec2 from;
        Vec2 to;
        bool kicks;
    } stretches[] = {
        {{90, 90}, {110, 110}, true},
        {{90, 110}, {110, 90}, true},
        // Right to left, level, or ending on the ball's centre.
        {{110, 90}, {90, 110}, false},
        {{90, 100}, {110, 100}, false},
        {{90, 90}, {100, 110}, false},
        // Passing beside it.
        {{90, 101}, {110, 120}, false},
    };
    for (const auto& [from, to, kicks] : stretches) {
        EXPECT_EQ(swipeCrosses(from, to, ball), kicks) << from.x << "," << from.y;
    }
}

TEST(SwipeFlight, OnlyAStrongSpinCurvesAndItAlwaysPushesTowardsTheGoal) {
    EXPECT_EQ(swipeCurve(250), Vec2{});
    EXPECT_EQ(swipeCurve(-250), Vec2{});
    EXPECT_EQ(swipeCurve(650), (Vec2{650.0F / 800, 1}));
    EXPECT_EQ(swipeCurve(-650), (Vec2{650.0F / 800, -1}));
}

TEST(StreamServe, TheTimeModesBallsComeAsTheirWorkedExamplesSay) {
    // On a 480 wide screen with no goal: whatever the fall, only the draw decides the place.
    const struct {
        int draw;
        Vec2 from;
        float vx;
    } serves[] = {
        {200, {280, -40}, -296.667F},
        {100, {520, 100}, -576.667F},
        {300, {192, -40}, 0},
    };
    for (const auto& [draw, from, vx] : serves) {
        // Random numbers are drawn in a fixed order: the place first.
        for (std::uint64_t seed = 1; seed < 3000; ++seed) {
            engine::Random probe(seed);
            if (probe.between(1, kTimeServe.widestDraw) != draw) continue;
            engine::Random random(seed);
            const ArcadeServe serve = streamServe(random, {480, 320}, 0, false, kTimeServe);
            EXPECT_EQ(serve.from, from) << draw;
            EXPECT_NEAR(serve.velocity.x, vx, 1e-3) << draw;
            break;
        }
    }
}

// On a 480 wide screen a draw of 288 lands a ball just at two fifths of the width, 289 beyond.
TEST(StreamServe, ABallAtTheLimitDropsStraightAndOnlyOneDrawnBeyondItLosesSpin) {
    constexpr int kGoals = 10;
    for (const StreamServe* rule : {&kPointsServe, &kOlderServe, &kTimeServe}) {
        for (const int draw : {288, 289}) {
            std::uint64_t seed = 1;
            while (engine::Random(seed).between(1, rule->widestDraw) != draw) ++seed;
            // The draws in their order: the place, the fall, the spin.
            engine::Random replay(seed);
            replay.between(1, rule->widestDraw);
            const int pace = kGoals + rule->headStart;
            const int fall =
                replay.between(rule->slowFallLow * pace / 10, rule->slowFallHigh * pace / 10);
            const int spin = replay.between(rule->torque.first, rule->torque.second);

            engine::Random random(seed);
            const ArcadeServe serve = streamServe(random, {480, 320}, kGoals, false, *rule);
            EXPECT_EQ(serve.from, (Vec2{192, -40})) << draw;
            EXPECT_EQ(serve.velocity, (Vec2{0, 2.0F * static_cast<float>(fall)})) << draw;
            EXPECT_EQ(serve.torque, static_cast<float>(draw == 288 ? spin : spin - 70)) << draw;
        }
    }
}

TEST(StreamServe, BallsFallFasterWithGoalsAndThePointsArcadeLiftsThem) {
    engine::Random random(11);
    for (int ball = 0; ball < 300; ++ball) {
        const int goals = ball % 200;
        const ArcadeServe serve =
            streamServe(random, {568, 320}, goals, ball % 2 == 0, kPointsServe);
        EXPECT_TRUE(serve.from.x > 568 || serve.from.y < 0) << ball;
        EXPECT_GE(serve.from.x, 568 / 2.5F) << ball;
        EXPECT_LE(serve.velocity.x, 0) << ball;
        EXPECT_THAT(serve.torque, testing::AllOf(testing::Ge(-175), testing::Le(20)));
        if (serve.velocity.x == 0) {
            EXPECT_LE(serve.velocity.y, goals < 150 ? 6 * goals : 900) << ball;
        }
    }
}

}  // namespace
}  // namespace play
