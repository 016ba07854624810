#include "kit/level/ball.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class Practice : public KickingTest {
protected:
    void enterAndKickOff(const std::string& scene) {
        session().enter(scene);
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }

    /// Sends the ball over the goal line low and waits for the next one.
    void scoreLow(float speed) {
        crossLine(body("sensor").node().y() + 30, speed);
        awaitBallOut();
        session().wait(100ms);
    }

    void pause() {
        session().tapImage("tasto_pausa.png");
        session().wait(600ms);
    }
};

TEST_F(Practice, NormalAndErrorBallsTakeTurnsAndOnlyNormalOnesScore) {
    enterAndKickOff("introduction");
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 0"), ShowsText("Best Shot: 0")));
    ASSERT_FALSE(theBall().band_err);

    // Low, at a little over 500 units a second.
    scoreLow(500);
    ASSERT_TRUE(theBall().band_err);
    EXPECT_THAT(look(),
                AllOf(Played("fischio.caf"), ShowsText("Points: 20"), ShowsText("Best Shot: 20")));

    scoreLow(500);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 20"), ShowsText("Best Shot: 20")));
    EXPECT_FALSE(theBall().band_err);

    scoreLow(250);
    EXPECT_THAT(look(),
                AllOf(ShowsText("Points: 30"), ShowsText("Best Shot: 20"), ShowsText("Record: 0")));
}

TEST_F(Practice, TheVariantsShowTheBestShotAlone) {
    enterAndKickOff("introduction2");
    scoreLow(500);
    scoreLow(500);
    scoreLow(250);
    EXPECT_THAT(look(), ShowsText("Best Shot: 20"));
}

TEST_F(Practice, TheWallStandsHigherOnEachVariant) {
    std::vector<float> tops;
    for (const char* scene : {"introduction", "introduction2", "introduction3"}) {
        session().enter(scene);
        session().wait(300ms);
        for (const auto& body : session().runtime().physics().bodies()) {
            if (body->myName().empty()) tops.push_back(body->node().box().top);
        }
    }
    ASSERT_EQ(tops.size(), 3U);
    EXPECT_FLOAT_EQ(tops[0] - tops[1], 15);
    EXPECT_FLOAT_EQ(tops[0] - tops[2], 40);
}

TEST_F(Practice, RetryPassesThroughTheChangeOfSceneToOneArcadeGame) {
    enterAndKickOff("introduction");
    pause();
    session().tapImage("tasto_retry.png");
    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("cambiaScena")));
    ASSERT_TRUE(soon(InScene("level_arcade_retry")));
    session().tap({kW - 22, 22});
    ASSERT_TRUE(soon(InScene("level_arcade")));
    session().wait(1s);
    EXPECT_THAT(look(), InScene("level_arcade"));
}

TEST_F(Practice, ABallThatLeftOverTheTopIsNeverReplaced) {
    enterAndKickOff("introduction");
    putBall({200, -3 * kH}, {0, -10});
    session().wait(200ms);
    EXPECT_LT(ballPlace().y, -kH);
    EXPECT_THAT(look(), ShowsImage("freccia_palla.png"));
    pause();
    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("menu")));
}

}  // namespace
}  // namespace scenes
