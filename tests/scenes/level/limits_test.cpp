#include "scenes/level/limit.hpp"
#include "tests/scenes/level/level_test.hpp"

namespace scenes {
namespace {

using data::LimitType;

std::ptrdiff_t countImages(const playtest::Look& look, const std::string& file) {
    return std::ranges::count(look.images, file, &playtest::Seen::name);
}

TEST_F(Level, ErrorAndBallLimitsEndWithTheLastBallAndAHelpAddsOne) {
    const struct {
        LimitType type;
        bool help;
        int missesAfterAGoal;
        int helpsLeft;
    } cases[] = {{LimitType::Errors, false, 3, 5},
                 {LimitType::Errors, true, 4, 4},
                 {LimitType::Balls, false, 2, 5},
                 {LimitType::Balls, true, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        play("lim = 3, tipe = " + std::to_string(static_cast<int>(c.type)), {.aiuto = c.help});
        score();
        miss();
        session().wait(300ms);
        // Among the themed balls is the one in play.
        EXPECT_EQ(countImages(look(), "ball_15.png"), c.type == LimitType::Balls ? 3 : 1);
        EXPECT_EQ(countImages(look(), "ball_error_on.png"), c.type == LimitType::Errors ? 1 : 0);
        EXPECT_EQ(1 + missToTheEnd(), c.missesAfterAGoal);
        EXPECT_EQ(game().db.helpsLeft(c.type), c.helpsLeft);
    }
}

TEST_F(Level, TheLevelWithoutALimitTypeTakesTwentyBallsAndNoHelp) {
    session().enter("brasilia", {.id = 48, .aiuto = true});
    kickOff();
    look();
    EXPECT_EQ(missToTheEnd(), 20);
    EXPECT_THAT(look(), Not(Played("ball_sound.mp3")));
    EXPECT_THAT(game().db.get_aiuti_usati(), IsEmpty());
}

TEST_F(Level, TimeRunsOutOnlyOnceTheBallInPlayHasGone) {
    for (const auto& [help, seconds] : {std::pair{false, 29}, {true, 44}}) {
        play("lim = 30, tipe = 2", {.aiuto = help});
        EXPECT_THAT(look(), ShowsText(clockText(seconds)));
        EXPECT_EQ(game().db.helpsLeft(LimitType::Time), help ? 4 : 5);
        session().wait(1s * (seconds - 2));
        miss();
        ASSERT_TRUE(playing());
        session().wait(5s);
        EXPECT_THAT(look(), ShowsText("00:00"));
        score();
        EXPECT_FALSE(playing());
        EXPECT_EQ(record().goals, 1);
    }
}

TEST_F(Level, AnErrorBallBuysTimeOnTheCrossbarAndCostsItInTheGoal) {
    play("lim = 61, tipe = 2, palla_errore = 1");
    EXPECT_THAT(look(), ShowsText("01:00"));
    missUntilErrorBall();
    ASSERT_TRUE(soon(ShowsText("00:50")));
    kickUp();
    bounceOffCrossbar();
    EXPECT_THAT(look(), AllOf(ShowsText("+6s"), ShowsText("00:56"), Not(ShowsText("x2"))));
    crossLine(kH - 80, 500);
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("-10s"), ShowsText("00:46"), ShowsText("Points: 0")));

    awaitBallOut();
    missUntilErrorBall();
    ASSERT_TRUE(soon(ShowsText("00:04"), 60s));
    crossLine(kH - 80, 500);
    awaitBallOut();
    EXPECT_THAT(look(), ShowsText("-4s"));
    EXPECT_FALSE(playing());
    EXPECT_EQ(static_cast<data::Results>(record()), (data::Results{.tr = 1, .er_tr = 1}));
}

TEST_F(Level, ErrorBallsComeAtASteadyPeriodAndAreErrorsOnlyInTheGoal) {
    play("lim = 1, palla_errore = 1");
    const auto goalsBeforeErrorBall = [&] {
        int goals = 0;
        for (; !isErrorBall() && goals < 9; ++goals) score();
        return goals;
    };
    const int period = goalsBeforeErrorBall();
    ASSERT_THAT(period, AllOf(Ge(3), Le(7)));
    miss();
    ASSERT_TRUE(playing());
    EXPECT_EQ(goalsBeforeErrorBall(), period - 1);
    score();
    EXPECT_FALSE(playing());
    EXPECT_EQ(record().goals, 2 * period - 1);
}

TEST(Miss, AnErrorBallIsOneOnlyWhenItGetsAwayUnkicked) {
    EXPECT_TRUE(countsAsMiss({.band_err = true}));
    EXPECT_FALSE(countsAsMiss({.band_err = true, .countTraversa = 1}));
    EXPECT_FALSE(countsAsMiss({.bandSparato = true, .band_err = true, .band_guanto = true}));
}

}  // namespace
}  // namespace scenes
