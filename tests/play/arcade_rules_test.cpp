#include "play/arcade_rules.hpp"

#include <gmock/gmock.h>

namespace play {
namespace {

constexpr float kH = 320;
/// The bottom of the first band.
constexpr float kBandLine = kH - 95 * kH / 480;

TEST(ArcadeScore, GoesBySpeedBandAndCrossbarHits) {
    const struct {
        float y;
        float speed;
        Shot shot;
        int points;
    } cases[] = {
        {kBandLine - 23 * 2 - 1, 500, {.bandSparato = true}, 40},
        // Below the first band, and far below it, still the first band.
        {kBandLine - 1, 500, {.bandSparato = true}, 20},
        {kBandLine + 60, 500, {.bandSparato = true}, 20},
        // In off the bar with no new kick: the fourth band, whatever the height.
        {kBandLine - 1, 500, {.countTraversa = 2}, 240},
        // Kicked again after the bar: its own band, but the hits still multiply.
        {kBandLine - 23 * 2 - 1, 500, {.bandSparato = true, .countTraversa = 2}, 120},
        {kBandLine - 1, 24, {.bandSparato = true}, 0},
    };
    for (const auto& c : cases) {
        const Crossing crossing{{500, c.y}, {c.speed, 0}};
        EXPECT_EQ(goalPoints(crossing, c.shot, kH, kArcadeRules.points), c.points) << &c - cases;
    }
}

TEST(ArcadeKick, HalvesTheFingerWithinItsLimits) {
    EXPECT_EQ(kickFrom({2000, -1500}, kArcadeKick), (Vec2{600, -500}));
    EXPECT_EQ(kickFrom({-3000, 3000}, kArcadeKick), (Vec2{-500, 600}));
    EXPECT_EQ(kickFrom({2000, -1500}, kSwipeKick), (Vec2{600, -600}));
    EXPECT_EQ(kickFrom({-3000, -3000}, kSwipeKick), (Vec2{-500, -600}));
}

TEST(ArcadeFlight, DragBitesHarderAtLowSpeedAndOnlyAStrongSpinCurves) {
    EXPECT_NEAR(dragOn({100, 0}, kArcadeRules.air).x, -2, 1e-4);
    EXPECT_NEAR(dragOn({0, -50}, kArcadeRules.air).y, 5, 1e-4);
    EXPECT_NEAR(dragOn({5, 0}, kArcadeRules.air).x, -2.55, 1e-4);
    EXPECT_EQ(curveOn({1000, 0}, 250, kArcadeRules.curve), Vec2{});
    // The sideways push keeps its sign; the spin's sign turns only the lift.
    EXPECT_EQ(curveOn({1600, 0}, -4000, kArcadeRules.curve), (Vec2{12.8F, -128}));
    EXPECT_EQ(curveOn({1600, 0}, 3200, kArcadeRules.curve), (Vec2{12.8F, 128}));
}

TEST(ArcadeMiss, OnlyAnErrorBallKickedAwayOrOffTheBarLeavesForFree) {
    const struct {
        Shot ball;
        bool costs;
    } misses[] = {
        {{}, true},
        {{.bandSparato = true}, true},
        {{.sensor_band = true}, false},
        {{.band_err = true}, true},
        {{.bandSparato = true, .band_err = true}, false},
        {{.band_err = true, .countTraversa = 1}, false},
        {{.sensor_band = true, .band_err = true}, false},
    };
    for (std::size_t i = 0; i < std::size(misses); ++i) {
        EXPECT_EQ(leavingCosts(misses[i].ball), misses[i].costs) << i;
    }
}

TEST(ArcadeServe, NeverComesFromTheGoalsSide) {
    engine::Random random(7);
    for (int ball = 0; ball < 200; ++ball) {
        const ArcadeServe serve = arcadeServe(random, 568);
        EXPECT_TRUE(serve.from.x > 568 || serve.from.y < 0);
        EXPECT_LE(serve.velocity.x, 0);
        EXPECT_THAT(serve.torque, testing::AllOf(testing::Ge(-145), testing::Le(10)));
    }
}

}  // namespace
}  // namespace play
