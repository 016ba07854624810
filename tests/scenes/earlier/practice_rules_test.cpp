#include "scenes/earlier/practice/practice_rules.hpp"

#include <array>
#include <utility>

#include <gmock/gmock.h>

#include "play/arcade_rules.hpp"

namespace scenes {
namespace {

using kit::Vec2;

// The three modes side by side, so that one mode's figures cannot pass for another's.
struct Mode {
    const char* name;
    const play::BallRules& rules;
    /// What the air keeps at the speeds of `kSpeeds`.
    std::array<float, 4> kept;
    /// The push of the strongest backspin on a ball that flies forward at 1600.
    Vec2 backspinCurve;
    /// Of a goal at 500 crossing at `kCrossings`.
    std::array<int, 2> points;
};

constexpr std::array<float, 4> kSpeeds{5, 15, 79, 100};
/// At 200 on a screen 320 high, and at 300 on one 480 high.
constexpr std::array<std::pair<float, float>, 2> kCrossings{{{200, 320}, {300, 480}}};

TEST(BallRules, EachModeFliesAndScoresByItsOwnFigures) {
    const Mode modes[] = {
        {"level", play::kLevelRules, {0.55F, 0.55F, 0.99F, 0.99F}, {-32, -128}, {80, 120}},
        {"practice", kPracticeRules, {0.55F, 0.55F, 0.99F, 0.99F}, {32, -128}, {80, 120}},
        {"arcade", play::kArcadeRules, {0.49F, 0.9F, 0.9F, 0.98F}, {12.8F, -128}, {40, 60}},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
            EXPECT_EQ(play::dragKept(kSpeeds[i], mode.rules.air), mode.kept[i]) << kSpeeds[i];
        }
        EXPECT_EQ(play::curveOn({1600, 0}, -3200, mode.rules.curve), mode.backspinCurve);
        for (std::size_t i = 0; i < kCrossings.size(); ++i) {
            const auto [y, screenHeight] = kCrossings[i];
            const play::Crossing crossing{{500, y}, {500, 0}};
            const kit::Shot kicked{.bandSparato = true};
            EXPECT_EQ(play::goalPoints(crossing, kicked, screenHeight, mode.rules.points),
                      mode.points[i])
                << screenHeight;
        }
    }
}

TEST(PracticeKick, TakesOneAndAHalfTimesTheFingerWithinTheHardestKick) {
    EXPECT_EQ(play::kickFrom({100, -60}, kPracticeKick), (Vec2{75, -45}));
    EXPECT_EQ(play::kickFrom({-1200, 1200}, kPracticeKick), (Vec2{-750, 750}));
    EXPECT_EQ(play::kickFrom({3000, -999}, kPracticeKick), (Vec2{750, -749.25F}));
}

}  // namespace
}  // namespace scenes
