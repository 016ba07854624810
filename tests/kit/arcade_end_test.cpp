/*
 * Checks what happens after an arcade game: the marks that totals are measured against, the
 * count-up that moves bars and score, the star bursts, and the order in which unlocks are shown.
 * The rules for marks and scores are tested as plain functions with tables of values. The count-up
 * is then run on a stage, where its hooks record what was shown at each tick, so that the order of
 * bars, score and end can be compared. The limits of the 64-bit counts get a test of their own.
 */
#include <memory>

#include "data/count.hpp"
#include "kit/arcade/count_up.hpp"
#include "kit/arcade/count_up_panel.hpp"
#include "kit/arcade/milestones.hpp"
#include "kit/arcade/star_burst.hpp"
#include "kit/arcade/unlock_queue.hpp"
#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

// The mark is the first power of ten from 1000 up that lies strictly above the total, so 1000
// itself already leads to 10000.
TEST(Milestones, TenfoldMarksLieAboveTheTotalAndGoOnPastAMillion) {
    const std::pair<std::int64_t, std::int64_t> marks[] = {
        {0, 1000},         {999, 1000},         {1000, 10000},       {99999, 100000},
        {999999, 1000000}, {1000000, 10000000}, {5000000, 10000000}, {10000000, 100000000},
    };
    for (const auto& [total, mark] : marks) EXPECT_EQ(tenfoldMilestone(total), mark) << total;
}

// Up to and including 1000 the mark is 1000. Beyond that it is an odd thousand: the total's whole
// thousands plus 2 if they are odd, plus 3 if even, so 1001 gives 3000 and 2500 gives 5000.
TEST(Milestones, OlderMarksStepByTwoThousand) {
    const std::pair<std::int64_t, std::int64_t> marks[] = {
        {0, 1000}, {1000, 1000}, {1001, 3000}, {2500, 5000}, {3999, 5000}, {4000, 7000},
    };
    for (const auto& [total, mark] : marks) EXPECT_EQ(stepMilestone(total), mark) << total;
}

TEST(Milestones, ATallyPassesItsMarkOnlyWhenItGoesBeyondIt) {
    TenfoldTally tenfold{998};
    EXPECT_FALSE(tenfold.add(1));
    EXPECT_FALSE(tenfold.add(1)) << "1000 leaves the arrow at the line's end";
    EXPECT_EQ(tenfold.milestone, 1000);
    // The total is now 1001, and add() reports the passing once while moving the mark on.
    EXPECT_TRUE(tenfold.add(1));
    EXPECT_EQ(tenfold.milestone, 10000);

    StepTally step{998};
    // Both goals are counted, since the second add() runs when the first returns false. That
    // brings the total to exactly 1000.
    EXPECT_FALSE(step.add(1) || step.add(1));
    EXPECT_TRUE(step.add(1));
    EXPECT_EQ(step.milestone, 3000);
}

TEST(Milestones, MarksAndTalliesStopAtTheGreatestCount) {
    constexpr std::int64_t kLimit = data::kCountLimit;
    const std::pair<std::int64_t, std::int64_t> tenfold[] = {
        {999'999'999'999'999'999, 1'000'000'000'000'000'000},
        {1'000'000'000'000'000'000, kLimit},
        {5'000'000'000'000'000'000, kLimit},
        {kLimit, kLimit},
    };
    for (const auto& [total, mark] : tenfold) EXPECT_EQ(tenfoldMilestone(total), mark) << total;
    // An even number of thousands adds 3000: 772'000 at the end becomes 775'000, which still fits,
    // but 774'000 would become 777'000, past what a signed 64-bit number holds.
    const std::pair<std::int64_t, std::int64_t> steps[] = {
        {9'223'372'036'854'772'000, 9'223'372'036'854'775'000},
        {9'223'372'036'854'774'000, kLimit},
        {kLimit, kLimit},
    };
    for (const auto& [total, mark] : steps) EXPECT_EQ(stepMilestone(total), mark) << total;

    // Adding 2 goes one beyond the mark of 10 to the 18th, and the next power of ten is too large
    // for the type.
    TenfoldTally last{999'999'999'999'999'999};
    EXPECT_TRUE(last.add(2));
    EXPECT_EQ(last.milestone, kLimit) << "no tenfold mark fits";
    TenfoldTally atLimit{kLimit - 1};
    StepTally olderAtLimit{kLimit - 1};
    // The total sticks at the limit instead of overflowing. As it can never go beyond a mark that
    // is the limit itself, no goal reports a passing.
    for (int goal = 0; goal < 3; ++goal) {
        EXPECT_FALSE(atLimit.add(1)) << "there is no next mark";
        EXPECT_FALSE(olderAtLimit.add(13));
    }
    EXPECT_EQ(atLimit.total, kLimit);
    EXPECT_EQ(olderAtLimit.total, kLimit);
    EXPECT_EQ(olderAtLimit.milestone, kLimit);
}

/// A game's goals and points, and the scores its count-up shows tick by tick.
struct CountedGame {
    int goals;
    int points;
    // One entry for each tick, from the first one on.
    std::vector<int> shown;
};

// A tick adds the whole part of points / goals, but at least 1, and never exceeds the points. The
// extra tick after the last goal makes up the remainder: 250 / 7 gives 35, so seven ticks reach
// 245 and the eighth shows 250.
TEST(CountUpRules, TheScoreGrowsByAnAverageGoalAndEndsOnThePoints) {
    const CountedGame games[] = {
        {3, 10, {3, 6, 9, 10}},     {5, 7, {1, 2, 3, 4, 5, 7}},
        {1, 37, {37, 37}},          {2, 0, {0, 0, 0}},
        {5, 3, {1, 2, 3, 3, 3, 3}}, {7, 250, {35, 70, 105, 140, 175, 210, 245, 250}},
    };
    for (const auto& [goals, points, shown] : games) {
        std::vector<int> ticks;
        for (int tick = 1; tick <= goals + 1; ++tick) {
            ticks.push_back(countedScore(tick, goals, points));
        }
        EXPECT_EQ(ticks, shown) << goals << " goals";
    }
    const CountUpPace pace;
    // The pace changes at exactly 100 and 500 goals, so both sides of each border are tried.
    for (const auto& [goals, interval] :
         {std::pair{99, 40ms}, {100, 20ms}, {499, 20ms}, {500, 10ms}}) {
        EXPECT_EQ(pace.intervalFor(goals), Millis(interval)) << goals;
    }
}

class CountUpTest : public ArcadeStage {
protected:
    // The bars' starting totals are repeated in countUp(), and the two have to agree. Two goals
    // bring this one to its mark and a third passes it, while the other stays far below.
    FinishLineBar& modeBar = creaGruppoAnimGoals(scene, 998, 1000);
    FinishLineBar& overallBar = creaGruppoAnimGoals(scene, 5000, 10000);
    std::vector<int> scores;
    std::vector<std::int64_t> modeShown;
    std::vector<const FinishLineBar*> passed;
    int done = 0;
    std::int64_t modeAtDone = 0;

    // Handed out as a pointer so that a test can end the count by destroying it. The hooks write
    // into the fixture.
    std::unique_ptr<CountUp> countUp(int goals, int points,
                                     CountEnd end = CountEnd::AfterLastGoal) {
        CountUp::Hooks hooks{.milestone = [this](FinishLineBar& bar) { passed.push_back(&bar); },
                             .score =
                                 [this](int shown) {
                                     scores.push_back(shown);
                                     // Reading the bar inside the score hook shows whether it had
                                     // moved before the score did.
                                     modeShown.push_back(modeBar.current());
                                 },
                             .done =
                                 [this] {
                                     ++done;
                                     modeAtDone = modeBar.current();
                                 }};
        return std::make_unique<CountUp>(runtime, goals, points, CountedBar{modeBar, {998}},
                                         CountedBar{overallBar, {5000}}, hooks, end);
    }
};

TEST_F(CountUpTest, TheBarsMoveBeforeTheScoreAndTheEndComesOnce) {
    const auto counting = countUp(3, 10);
    run(40ms * 4 + 100ms);
    // More time after the end, in which a second call of done would show.
    run(1s);

    EXPECT_THAT(scores, ElementsAre(3, 6, 9, 10));
    // The fourth tick belongs to the score alone, so the bar stays at 1001.
    EXPECT_THAT(modeShown, ElementsAre(999, 1000, 1001, 1001));
    EXPECT_THAT(passed, ElementsAre(&modeBar)) << "the overall bar stays below its mark";
    EXPECT_EQ(modeBar.target(), 10000);
    EXPECT_EQ(overallBar.current(), 5003);
    EXPECT_EQ(done, 1);
}

// The end needs both conditions. With 5 goals and 3 points the score is complete at tick 3, but
// the bars need two more ticks; with 5 goals and 9 points the bars finish first and the score goes
// on by 1 to the ninth tick.
TEST_F(CountUpTest, OneThatEndsOnTheScoreStopsAtTheFirstTickShowingItButNeverBeforeTheBars) {
    const CountedGame games[] = {
        {4, 100, {25, 50, 75, 100}},
        {7, 250, {35, 70, 105, 140, 175, 210, 245, 250}},
        {5, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, 3, {1, 2, 3, 3, 3}},
        {2, 0, {0, 0}},
    };
    for (const auto& [goals, points, shown] : games) {
        scores.clear();
        done = 0;
        const auto counting = countUp(goals, points, CountEnd::OnScore);
        run(1s);
        EXPECT_EQ(scores, shown) << goals << " goals, " << points << " points";
        EXPECT_EQ(done, 1);
        // The same bar serves all the games, and each count sets it from its own start of 998, so
        // earlier goals do not add up.
        EXPECT_EQ(modeAtDone, 998 + goals) << "the bars have counted every goal";
    }
}

TEST_F(CountUpTest, NoGoalsCountNothing) {
    const auto counting = countUp(0, 0);
    run(1s);
    EXPECT_THAT(scores, IsEmpty());
    // With nothing to count, done is not called either, so a caller cannot rely on it to go on.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(modeBar.current(), 998);
}

TEST_F(CountUpTest, ItStopsWithItsOwner) {
    auto counting = countUp(50, 500);
    run(100ms);
    // Fifty goals at 40ms a tick would take about two seconds, so the count is still under way
    // here.
    counting.reset();
    const std::size_t ticks = scores.size();
    run(1s);
    EXPECT_EQ(scores.size(), ticks);
    EXPECT_EQ(done, 0);
}

TEST_F(ArcadeStage, ABurstThrowsItsStarsAndClearsThemAway) {
    Group& layer = stage.add<Group>();
    creaFuochi(layer, {.sound = "explosion.mp3", .centre = {200, 100}, .spread = {40, 20}});
    EXPECT_TRUE(runtime.audio().busy(16));
    EXPECT_GE(layer.children().size(), 80);
    EXPECT_LE(layer.children().size(), 100);
    for (const auto& star : layer.children()) {
        // Stars start within a quarter of the spread on either side of the centre: 40 / 4 = 10
        // across and 20 / 4 = 5 down, with a little room for rounding.
        EXPECT_LE(std::abs(star->x() - 200), 10.01);
        EXPECT_LE(std::abs(star->y() - 100), 5.01);
    }
    creaFuochi(layer, {.centre = {0, 0}}, kTimeModeStars);
    EXPECT_LE(layer.children().size(), 170);
    run(1201ms);
    EXPECT_THAT(layer.children(), IsEmpty());
}

TEST_F(ArcadeStage, TheRecordStandsCloserToItsLabelUntilItIsDrawnAgain) {
    ScoreBand& band = scene.add<ScoreBand>(CountUpPanelLook{}, 37);
    // Measures from the label's right edge, its centre plus half its width, to the record's left
    // edge. It looks both up at each call, so it sees what setRecord() has changed.
    const auto gap = [&] {
        return band.rec_goals->box().left -
               (band.rec_goals_text.x() + band.rec_goals_text.width() / 2);
    };
    EXPECT_NEAR(gap(), 5, 0.01);
    band.setRecord(120);
    EXPECT_NEAR(gap(), 10, 0.01);
}

TEST_F(ArcadeStage, AStarOfOnePictureFadesAllTheWayOnItsChannel) {
    Group& layer = stage.add<Group>();
    creaFuochi(
        layer, {.riseLow = -120, .riseHigh = 120, .sound = "explosion.mp3"},
        {.onePicture = true, .turn = 600, .across = 120, .fadesThroughout = true, .channel = 14});
    EXPECT_TRUE(runtime.audio().busy(14));
    EXPECT_FALSE(runtime.audio().busy(16));
    run(450ms);
    // Without a star left, the checks in the loop would pass unseen.
    ASSERT_THAT(layer.children(), Not(IsEmpty()));
    for (const auto& star : layer.children()) {
        EXPECT_LT(star->alpha(), 0.8F) << "half way through its shortest life";
        EXPECT_NEAR(star->xScale(), 1, 0.001) << "it does not shrink";
        EXPECT_LE(std::abs(star->x()), 120);
        EXPECT_LE(std::abs(star->rotation()), 600);
    }
}

TEST(UnlockQueueTest, FieldsComeFirstThenStripesThenBallsEachInTurn) {
    using enum Unlock::Kind;
    // Fields 5 and 3 go in as the third and last entries and come out first, in the order they
    // were pushed and not by number.
    UnlockQueue queue;
    for (const Unlock unlock : {Unlock{BallAlbum, 2}, Unlock{StripeAlbum, 2}, Unlock{Field, 5},
                                Unlock{BallAlbum, 3}, Unlock{Field, 3}}) {
        queue.push(unlock);
    }
    std::vector<Unlock> shown;
    while (const auto next = queue.next()) shown.push_back(*next);
    EXPECT_THAT(shown, ElementsAre(Unlock{Field, 5}, Unlock{Field, 3}, Unlock{StripeAlbum, 2},
                                   Unlock{BallAlbum, 2}, Unlock{BallAlbum, 3}));
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace kit
