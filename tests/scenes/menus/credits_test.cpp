/*
 * Times the rolling credits by the top of the title picture, which rises one unit a frame, 60 a
 * second. A touch on the column holds or drags it; when the touch ends the column rises again, and
 * past either end it starts over. Positions are read off titolo.png, so the helpers need that
 * picture to be in sight.
 */
#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

class CreditsTest : public FrontDoor {
protected:
    static constexpr Vec2 kOnColumn{100, 200};

    float titleTop() { return session().glance().image("titolo.png").value().box.top; }

    // Positive for upward movement, since top shrinks as the title rises; half a second gives 30.
    float riseIn(engine::Millis time) {
        const float before = titleTop();
        session().wait(time);
        return before - titleTop();
    }

    void drag(float distance) { session().flick(kOnColumn, kOnColumn + Vec2{0, distance}, 50ms); }
};

TEST_F(CreditsTest, RiseOneUnitAFrameAndStartAgainInSilence) {
    ASSERT_TRUE(game().db.setSong(false));
    session().enter("info");
    session().wait(1s);
    // The title starts 10 below the screen's height of 320 and has risen 60 in the second.
    EXPECT_NEAR(titleTop(), 320 + 10 - 60, 0.01);
    ASSERT_TRUE(soon(ShowsText("Sketchica")));
    ASSERT_TRUE(soon(Not(ShowsText("Sketchica"))));
    EXPECT_TRUE(soon(ShowsImage("titolo.png"), 500ms));
    session().tapImage("tasto_back.png");
    ASSERT_TRUE(soon(InScene("menu")));
    EXPECT_THAT(look().sounds, IsEmpty());
}

TEST_F(CreditsTest, AFingerHoldsAndDragsTheColumnUntilItsTouchIsOverInAnyWay) {
    open("info");
    for (const auto& end : std::vector<std::function<void()>>{
             [&] { session().up(kOnColumn); }, [&] { session().cancel(kOnColumn); },
             [&] { session().system(SystemEvent::Suspend); }}) {
        const float top = titleTop();
        session().down(kOnColumn + Vec2{0, 20});
        session().move(kOnColumn);
        // A second finger that comes and goes elsewhere must not free the column.
        session().down({30, 30}, 2);
        session().up({30, 30}, 2);
        session().wait(500ms);
        EXPECT_NEAR(titleTop(), top - 20, 0.01);
        end();
        EXPECT_NEAR(riseIn(500ms), 30, 0.01);
    }
    session().down({65, 200});
    EXPECT_NEAR(riseIn(500ms), 30, 0.01) << "beside the column";
}

TEST_F(CreditsTest, ADragPastEitherEndStartsThemAgain) {
    open("info");
    for (const float distance : {300.0F, -2000.0F}) {
        drag(distance);
        // A fresh start is at 330, and after 21 steps the title is expected only 20 higher, one
        // step being taken by the restart.
        session().wait(engine::kStep * 21);
        EXPECT_NEAR(titleTop(), 310, 0.01) << distance;
    }
}

TEST_F(CreditsTest, TheFontCreditPausesThemAndOpensItsPageOnAReleaseInside) {
    open("info");
    ASSERT_TRUE(soon(ShowsText("Sketchica")));
    session().wait(1s);
    const Vec2 button = look().text("Sketchica")->box.centre();
    session().down(button);
    session().wait(500ms);
    EXPECT_NEAR(look().text("Sketchica")->box.centre().y, button.y, 1);
    // Released away from the button, the touch must open nothing.
    session().up(kOnColumn);
    EXPECT_THAT(look().calls, IsEmpty());

    session().tap(button);
    EXPECT_THAT(look().calls,
                ElementsAre(Call{"native", "openUrl", {game().settings.credits.fontPage}}));
}

}  // namespace
}  // namespace scenes
