#include "kit/level/ball.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class LevelArcadeOlder : public KickingTest {
protected:
    void enterAndKickOff() {
        session().enter("level_arcade - Copia");
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }

    void leave() {
        putBall({-kW / 8 - 40, 100});
        awaitBallOut();
    }
    /// Over the line in the second band, at a little more than 500 units a second.
    void goal() {
        crossLine(body("sensor").node().y() - 41, 500);
        awaitBallOut();
    }
};

TEST_F(LevelArcadeOlder, NothingMovesBeforeTheTapAndAGoalCountsWhenItIsSettled) {
    session().enter("level_arcade - Copia");
    session().wait(1s);
    EXPECT_EQ(ballPlace(), (Vec2{kW, -40}));
    kickOff();
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 0"), ShowsText("Goals: 0")));

    crossLine(body("sensor").node().y() - 41, 500);
    EXPECT_THAT(look(), ShowsText("Points: 0")) << "not before it is settled";
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 40"), ShowsText("Goals: 1")));
}

TEST_F(LevelArcadeOlder, AKickBackIsHeldToAWalk) {
    enterAndKickOff();
    putBall({300, 150});
    session().wait(engine::kStep);
    kick({-1800, 0});
    EXPECT_NEAR(ball().velocity().x, -50, 5);
}

TEST_F(LevelArcadeOlder, TheMostGoalsOfAGameAreItsRecordAndEveryGameAddsToTheTotal) {
    for (const int goals : {2, 1}) {
        quit();
        enterAndKickOff();
        for (int goal = 0; goal < goals; ++goal) {
            // An error ball must be kept out; kick it away.
            if (theBall().band_err) leave();
            this->goal();
        }
        for (int ball = 0; playing() && ball < 8; ++ball) leave();
        ASSERT_TRUE(soon(ShowsText("Goals: " + std::to_string(goals)), 15s));
        ASSERT_TRUE(soon(ShowsText("Record: " + std::to_string(goals == 2 ? 0 : 2))));
    }
    EXPECT_EQ(game().db.record(data::RecordRow::ArcadeGoals), 2);
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 3);
}

}  // namespace
}  // namespace scenes
