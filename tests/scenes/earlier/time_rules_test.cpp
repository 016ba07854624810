#include "scenes/earlier/time/time_rules.hpp"

#include <gmock/gmock.h>

namespace scenes {
namespace {

using namespace std::chrono_literals;
using testing::FloatNear;

TEST(TimeRules, TheClockStopsAtZeroAndABonusTakesItPastTwoMinutes) {
    GameClock clock{.seconds = 3};
    clock.lose(kErrorPenalty);
    EXPECT_EQ(clock.seconds, 0);
    clock.tick();
    EXPECT_TRUE(clock.out());
    clock.seconds = 115;
    clock.gain(kCrossbarBonus);
    EXPECT_EQ(clock.minutes(), 2);
    EXPECT_EQ(clock.secondsPart(), 5);
}

TEST(TimeRules, AKickIsHalfTheFingersVelocityHeldToWhatAFootCanDo) {
    EXPECT_EQ(fingerVelocity({0, 0}, {10, -5}, 10ms), (Vec2{1000, -500}));
    EXPECT_EQ(fingerVelocity({0, 0}, {1, 0}, 0ms), (Vec2{1000, 0})) << "no step counts as 1 ms";
    EXPECT_EQ(timeKick({5000, 5000}), (Vec2{600, 600}));
    EXPECT_EQ(timeKick({-5000, -5000}), (Vec2{-500, -600}));
}

TEST(TimeRules, OnlyAStrokeFromTheLeftThatPassesAboveAndBelowSweepsThroughTheBall) {
    const Vec2 ball{100, 100};
    EXPECT_TRUE(sweepsThrough({90, 90}, {110, 110}, ball));
    EXPECT_TRUE(sweepsThrough({90, 110}, {110, 90}, ball));
    EXPECT_FALSE(sweepsThrough({110, 90}, {90, 110}, ball)) << "right to left";
    EXPECT_FALSE(sweepsThrough({90, 100}, {110, 100}, ball)) << "exactly level";
    EXPECT_FALSE(sweepsThrough({90, 80}, {110, 95}, ball)) << "above the centre";
}

TEST(TimeRules, ASpinCurvesOnlyBeyond250) {
    EXPECT_EQ(timeCurve(250), (Vec2{}));
    EXPECT_EQ(timeCurve(-250), (Vec2{}));
    EXPECT_EQ(timeCurve(650), (Vec2{650.0F / 800, 1}));
    EXPECT_EQ(timeCurve(-650), (Vec2{650.0F / 800, -1}));
}

TEST(TimeRules, BallsComeInFromTheRightOrFromAboveAndNeverLeftOfTheLimit) {
    constexpr float kWidth = 480;
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        engine::Random random(seed);
        engine::Random copy(seed);
        const int r = copy.between(1, 400);
        const int u = copy.between(152, 240);
        const play::ArcadeServe serve = timeServe(random, kWidth, 0, false);
        if (r < 150) {
            EXPECT_EQ(serve.from, (Vec2{kWidth + 40, static_cast<float>(r)}));
            EXPECT_THAT(serve.velocity.x, FloatNear(-490 - 40 * (kWidth + 40) / 240, 0.01));
            EXPECT_FLOAT_EQ(serve.velocity.y, static_cast<float>(u - 2 * (r + 40)));
        } else if (kWidth - r > kWidth / 2.5F) {
            EXPECT_EQ(serve.from, (Vec2{kWidth - r, -40}));
            EXPECT_THAT(serve.velocity.x, FloatNear(-(450.0F - r) - 40 * (kWidth - r) / 240, 0.01));
        } else {
            EXPECT_EQ(serve.from, (Vec2{kWidth / 2.5F, -40}));
            EXPECT_EQ(serve.velocity, (Vec2{0, 2.0F * u}));
        }
    }
}

TEST(TimeRules, PointBallsComeInAtRestWhileNoGoalIsScored) {
    for (std::uint64_t seed = 1; seed < 100; ++seed) {
        engine::Random random(seed);
        const int r = engine::Random(seed).between(1, 400);
        const play::ArcadeServe serve = pointsServe(random, 480, 0);
        if (r < 100) {
            EXPECT_EQ(serve.from, (Vec2{480, static_cast<float>(r)}));
            EXPECT_FLOAT_EQ(serve.velocity.y, -2.0F * r);
        } else if (480 - r < 192) {
            EXPECT_EQ(serve.velocity, (Vec2{}));
        }
    }
}

// On a 480 wide screen a draw of 288 lands a ball just at two fifths of the width, 289 beyond.
TEST(TimeRules, BothModesDropABallAtTheLimitStraightAndOnlyOneDrawnBeyondItLosesSpin) {
    const auto seedFor = [](int draw) {
        std::uint64_t seed = 1;
        while (engine::Random(seed).between(1, 400) != draw) ++seed;
        return seed;
    };
    constexpr int kGoals = 10;
    for (const int draw : {288, 289}) {
        SCOPED_TRACE(draw);
        const std::uint64_t seed = seedFor(draw);
        const int lowered = draw == 288 ? 0 : 70;
        // Each mode draws the place, the fall and the spin in that order.
        engine::Random timeDraws(seed);
        timeDraws.between(1, 400);
        const int u = timeDraws.between(static_cast<int>(1.9 * (kGoals + 80)), 3 * (kGoals + 80));
        const int spin = timeDraws.between(-105, 20);
        engine::Random random(seed);
        const play::ArcadeServe served = timeServe(random, 480, kGoals, false);
        EXPECT_EQ(served.from, (Vec2{192, -40}));
        EXPECT_EQ(served.velocity, (Vec2{0, 2.0F * static_cast<float>(u)}));
        EXPECT_EQ(served.torque, static_cast<float>(spin - lowered));

        engine::Random pointsDraws(seed);
        pointsDraws.between(1, 400);
        const int s = pointsDraws.between(13 * kGoals / 10, 20 * kGoals / 10);
        const int pointsSpin = pointsDraws.between(-70, 20);
        engine::Random again(seed);
        const play::ArcadeServe points = pointsServe(again, 480, kGoals);
        EXPECT_EQ(points.from, (Vec2{192, 0}));
        EXPECT_EQ(points.velocity, (Vec2{0, 2.0F * static_cast<float>(s)}));
        EXPECT_EQ(points.torque, static_cast<float>(pointsSpin - lowered));
    }
}

TEST(TimeRules, TheFirstBallIsNeverAnErrorBall) {
    EXPECT_FALSE(isErrorBall(1, 1));
    EXPECT_TRUE(isErrorBall(10, 5));
    EXPECT_FALSE(isErrorBall(6, 5));
}

}  // namespace
}  // namespace scenes
