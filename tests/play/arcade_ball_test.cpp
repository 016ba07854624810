/*
 * Steps a kicked ball once under two opposite settings of one flight figure and checks that the
 * outcome differs as the figure says. Both tests call creaPallina in each pass and set the motion
 * by hand before flightStep, so the figure is what tells the passes apart.
 */
#include "play/arcade_ball.hpp"

#include "tests/kit/arcade_stage.hpp"

namespace play {
namespace {

using ArcadeBallFlight = kit::ArcadeStage;

// The time modes fly their ball by the arcades' flight with figures of their own; each figure
// must reach the flight.
TEST_F(ArcadeBallFlight, AKickedBallThatStopsHighStaysOnlyWhereTheFiguresLetItStay) {
    const Size screen = runtime.screen();
    for (const bool sinksOnlyLow : {true, false}) {
        Ball& ball = kit::creaPallina(scene, screen.width / 2, screen.height / 3, kit::SkinBall{1});
        ArcadeBall inPlay(scene, ball, {.ambienceDrag = true, .sinksOnlyLow = sinksOnlyLow});
        ball.bandSparato = true;
        ball.body.setVelocity({});
        inPlay.flightStep();
        EXPECT_EQ(inPlay.sinking(), !sinksOnlyLow) << "sinks only low: " << sinksOnlyLow;
        EXPECT_EQ(inPlay.kickable(), sinksOnlyLow) << "sinks only low: " << sinksOnlyLow;
    }
}

TEST_F(ArcadeBallFlight, TheAmbiencesAirTakesAFiftiethOfTheSpinUnlessTheFiguresKeepIt) {
    for (const bool spinFades : {true, false}) {
        Ball& ball = kit::creaPallina(scene, 200, 100, kit::SkinBall{1});
        ArcadeBall inPlay(scene, ball, {.ambienceDrag = true, .spinFades = spinFades});
        ball.bandSparato = true;
        ball.body.setVelocity({300, 0});
        ball.body.setSpin(400);
        inPlay.flightStep();
        // One step takes a fiftieth of 400, which is 8, and leaves 392; with spinFades off the
        // full 400 must come through although the drag is on.
        EXPECT_NEAR(ball.body.spin(), spinFades ? 392 : 400, 0.01) << "fades: " << spinFades;
    }
}

}  // namespace
}  // namespace play
