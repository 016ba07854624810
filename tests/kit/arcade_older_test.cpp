/*
 * Checks how goals are counted up onto two total bars, and how a fixed set of stars is thrown and
 * reclaimed. The fixture's hooks write into its own members, so a test builds a counter, runs time
 * on and compares the counts, the bars that passed their mark and the number of endings. The star
 * test needs no counter and judges the pool by how many children of its layer are visible.
 */
#include <memory>

#include "kit/arcade/older_count_up.hpp"
#include "kit/arcade/star_pool.hpp"
#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

TEST(OlderCountUpRules, MoreGoalsCountFasterByLargerSteps) {
    const OlderCountUpPace pace;
    const struct {
        int goals;
        int step;
        Millis interval;
    } paces[] = {{49, 1, 50ms}, {50, 7, 50ms}, {120, 7, 30ms}, {200, 13, 30ms}, {600, 13, 10ms}};
    for (const auto& [goals, step, interval] : paces) {
        EXPECT_EQ(pace.stepFor(goals), step) << goals;
        EXPECT_EQ(pace.intervalFor(goals), interval) << goals;
    }
}

class OlderCountUpTest : public ArcadeStage {
protected:
    TotalGoalsBar& modeBar = creaGruppoTotalGoals(scene, 998, 1000);
    TotalGoalsBar& overallBar = creaGruppoTotalGoals(scene, 2500, 5000);
    std::vector<int> counted;
    std::vector<const TotalGoalsBar*> passed;
    int done = 0;

    std::unique_ptr<OlderCountUp> countUp(int goals) {
        return std::make_unique<OlderCountUp>(
            runtime, goals, OlderCountedBar{modeBar, {998}}, OlderCountedBar{overallBar, {2500}},
            OlderCountUp::Hooks{.milestone = [this](TotalGoalsBar& bar) { passed.push_back(&bar); },
                                .counted = [this](int count) { counted.push_back(count); },
                                .done = [this] { ++done; }});
    }
};

TEST_F(OlderCountUpTest, TheLastStepIsCutToLandOnTheGoals) {
    // 120 goals go by 7 every 30ms: 17 steps reach 119, an 18th full step would give 126, so it is
    // cut to 1. The 18 ticks take 540ms, well within the 2s.
    const auto counting = countUp(120);
    run(2s);
    ASSERT_EQ(counted.size(), 18);
    EXPECT_EQ(counted[0], 7);
    EXPECT_EQ(counted[16], 119);
    EXPECT_EQ(counted[17], 120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(counting->mode().total, 998 + 120);
}

TEST_F(OlderCountUpTest, ATotalPastItsMarkBurstsOnceAndItsBarEmpties) {
    const auto counting = countUp(5);
    // Five goals count by 1 every 50ms, so two ticks bring 998 to 1000, equal to the mark but not
    // past it. The spare 5ms keeps the check off the edge of a tick.
    run(50ms * 2 + 5ms);
    EXPECT_THAT(passed, IsEmpty()) << "1000 is no more than the mark";
    const float full = modeBar.p.x();
    run(50ms);
    EXPECT_THAT(passed, ElementsAre(&modeBar));
    EXPECT_EQ(counting->mode().milestone, 3000);
    // The third tick made 1001, now measured against 3000 instead of 1000.
    EXPECT_LT(modeBar.p.x(), full);
    run(1s);
    EXPECT_THAT(counted, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(counting->overall().total, 2505);
    EXPECT_EQ(passed.size(), 1);
}

TEST_F(ArcadeStage, ThePoolsStarsFlyAndComeBackToBeThrownAgain) {
    Group& layer = stage.add<Group>();
    StarPool pool(layer);
    ASSERT_EQ(layer.children().size(), StarPool::kStars);
    const auto flying = [&] {
        return std::ranges::count_if(layer.children(),
                                     [](const auto& star) { return star->alpha() > 0; });
    };
    EXPECT_EQ(flying(), 0);

    pool.burst({.sound = "explosion.mp3", .centre = {300, 200}});
    EXPECT_GE(flying(), 90);
    EXPECT_TRUE(runtime.audio().busy(16));
    run(700ms);
    pool.burst({.centre = {100, 100}});
    EXPECT_GE(flying(), 90) << "a new burst takes the stars over";
    run(1600ms);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(layer.children().size(), StarPool::kStars) << "no star is made or removed";
    for (const auto& star : pool.stars()) EXPECT_EQ(star->position(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace kit
