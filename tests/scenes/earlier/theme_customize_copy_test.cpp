/*
 * Drives the scene "theme_customize - Copia" by touch and reads the outcome back from the
 * database. SetUp() fills the tables and enters the scene, then the tests work the strips, the
 * chooser and the colour panels through tap() and drag(). Where a choice is to be kept, store()
 * leaves for the menu before ambienceInUse() and masks() are compared. The row in use starts with
 * fives, which no test expects a store to write, so fives at the end mean that nothing was stored.
 * A test that alters the tables enters the scene again, since SetUp() has already opened it.
 */
#include <cmath>

#include "kit/scene.hpp"
#include "scenes/earlier/menus/color_panel.hpp"
#include "tests/scenes/earlier/find_node.hpp"
#include "tests/support/scene_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;

// The touch points below are worked out for a screen of 568 by 320 and hold at that size alone;
// the test that runs in both layouts reads the screen's size instead.
constexpr float kW = 568;
constexpr float kH = 320;
constexpr engine::Vec2 kBack{40, 40};
constexpr engine::Vec2 kSfondo{kW / 2 - 160, 40};
constexpr engine::Vec2 kLinee{kW / 2, 40};
constexpr engine::Vec2 kPorta{kW / 2 + 80, 40};
constexpr engine::Vec2 kBall{kW / 2 + 160, 40};
constexpr engine::Vec2 kStore{kW - 40, 40};
// In the ball chooser, once it is down.
constexpr engine::Vec2 kChooserBack{40, 55};
constexpr engine::Vec2 kChooserSelect{kW - 30, 55};

/// Park, Beach and Desert are unlocked, so each strip has three pages; the chooser lists their
/// balls and then the unlocked album balls 100, 101, 102 and 104.
class ThemeCustomizeCopy : public SceneTest {
protected:
    void SetUp() override {
        sql("UPDATE ambientation_in_use_000 SET background = 5, campo = 5, porta = 5, anim = 0, "
            "ball = 5");
        // With anim = 0 on row 4, choosing Desert's goal is expected to store false, where keeping
        // the first page stores true.
        sql("UPDATE ambientation_of_game_000 SET anim = 0 WHERE id = 4");
        session().enter("theme_customize - Copia");
        session().wait(300ms);
    }

    void tap(engine::Vec2 at) {
        session().tap(at);
        session().wait(500ms);
    }

    /// Drags by dx in steps of 10 at y, and rests before lifting so that nothing glides on.
    void drag(float dx, float y = 200) {
        // Leftward drags start at 450 and rightward ones at 100. The finger is not held to the
        // screen: a dx of -1476.8 ends at x = -1026.8.
        const float from = dx < 0 ? 450 : 100;
        session().down({from, y});
        for (float moved = 10; moved <= std::abs(dx); moved += 10) {
            session().move({from + std::copysign(moved, dx), y});
            session().wait(16ms);
        }
        session().wait(100ms);
        session().up({from + dx, y});
        session().wait(600ms);
    }

    void store() {
        // The tick acts on the touch alone.
        session().down(kStore);
        ASSERT_TRUE(soon(InScene("menu")));
        session().up(kStore);
    }

    std::array<data::MaskColor, 3> masks() {
        const auto stored = game().db.maskColors();
        // A missing value fails the test here but still yields three zero colours, so callers can
        // compare elements without reading an empty optional.
        EXPECT_TRUE(stored);
        return stored.value_or(std::array<data::MaskColor, 3>{});
    }
};

TEST_F(ThemeCustomizeCopy, StoringUnchangedWritesAllOnesAndTheDefaultColoursThenMenu) {
    store();
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
    EXPECT_THAT(masks(), ElementsAre(FieldsAre(255, 255, 255), FieldsAre(25, 25, 25),
                                     FieldsAre(255, 25, 25)));
}

TEST_F(ThemeCustomizeCopy, StripsRestOnTheNearestPageAndSpringBackFromTheEnd) {
    // 0.6 of a page is nearer the second page than the first.
    drag(-0.6F * kW);
    tap(kPorta);
    // After the tap on kPorta the drags move the goal strip. 2.6 pages would round to a fourth
    // page, but there are three, so the strip settles on the last one, Desert, stored as 4. The
    // background keeps the 2 from the first drag.
    drag(-2.6F * kW);
    drag(-200);
    store();
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(2, 1, 4, false, 1))
        << "the goal strip, dragged past its last page, came back to Desert and its anim";
}

TEST_F(ThemeCustomizeCopy, AnAlbumBallWithoutASecondPatternGetsTwoPanelsAndItsColoursAreStored) {
    sql("UPDATE balls_album_000 SET mask2 = 0 WHERE id = 100");
    session().enter("theme_customize - Copia");
    session().wait(300ms);
    tap(kBall);
    // The fourth entry, three slots of 100 along.
    drag(-300, 55);
    tap(kChooserSelect);
    EXPECT_THAT(look(),
                AllOf(ShowsText("Color 1"), ShowsText("Color 2"), Not(ShowsText("Color 3"))));
    // Panel 1's green slider, on the left, to its left end: 25.
    const auto labels = look().texts;
    // Both panels can carry the same label, so the left half of the screen picks out panel 1. The
    // search runs over the copy in labels, because the asserts compare the result with that copy's
    // end().
    const auto label = [&](const std::string& name) {
        return std::ranges::find_if(labels, [&](const playtest::Seen& seen) {
            return seen.name == name && seen.box.centre().x < kW / 2;
        });
    };
    const auto green = label("Green:");
    ASSERT_NE(green, labels.end());
    const engine::Vec2 slider{green->box.right + 30, green->box.centre().y};
    session().down(slider);
    session().move({0, slider.y});
    session().up({0, slider.y});
    // Its blue slider a little way along, where a component has a fraction.
    ASSERT_NE(label("Blue:"), labels.end());
    const engine::Vec2 blue{slider.x + 23, label("Blue:")->box.centre().y};
    session().down(blue);
    session().move({blue.x + 1, blue.y});
    session().up({blue.x + 1, blue.y});
    const ColorPanel* panel = nullptr;
    for (const ColorPanel* shown : findNodes<ColorPanel>(session().scene<kit::Scene>())) {
        if (shown->screenBox().right < kW / 2 && shown->screenBox().top > 0) panel = shown;
    }
    ASSERT_TRUE(panel);
    // A slider value v stands for 25 + 2.3 * v: 0 gives 25 and 100 gives 255. The result must not
    // be whole, or the comparison at the end could not show that the fraction survives storing. It
    // is worked out before store() leaves the scene.
    const float blueValue = 25 + 2.3F * panel->sliders()[2]->value();
    ASSERT_NE(blueValue, std::round(blueValue));
    // This is the same point as kStore. After choosing an album ball, one tap here comes before
    // store(); an ambience ball needs none.
    tap({kW - 40, 40});
    store();
    EXPECT_EQ(game().db.ambienceInUse().ball, 100);
    EXPECT_THAT(masks(), ElementsAre(FieldsAre(255, 25, FloatNear(blueValue, 1e-3)),
                                     FieldsAre(25, 25, 25), FieldsAre(255, 25, 25)));
}

TEST_F(ThemeCustomizeCopy, AnAmbienceBallGoesToThePitchAndTheChoosersBackKeepsTheValue) {
    tap(kBall);
    // One slot of 100 along is the second entry, Beach's ball, which is stored as 2.
    drag(-100, 55);
    tap(kChooserSelect);
    tap(kBall);
    drag(-100, 55);
    tap(kChooserBack);
    store();
    EXPECT_EQ(game().db.ambienceInUse().ball, 2);
}

TEST_F(ThemeCustomizeCopy, TheLineControlsBackButtonClosesThemSoTheSceneCanBeLeft) {
    tap(kLinee);
    EXPECT_THAT(look(), ShowsText("Color 4"));
    tap(kBack);
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Color 4")), ShowsImage("ambience/tasto_sfondo.png")));
    tap(kSfondo);
    drag(-0.6F * kW);
    // The first tap on kBack closed the line controls, and this one leaves the scene. The
    // background strip has moved to its second page by now, yet the fives remain.
    tap(kBack);
    ASSERT_TRUE(soon(InScene("settings")));
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(5, 5, 5, false, 5));
}

TEST_F(ThemeCustomizeCopy, TheLineControlsClearTheGoalTheEdgesAndEachOther) {
    inBothLayouts([&] {
        session().enter("theme_customize - Copia");
        session().wait(300ms);
        const engine::Size screen = look().screen;
        tap({screen.width / 2, 40});
        const ColorPanel* panel = nullptr;
        for (const ColorPanel* shown : findNodes<ColorPanel>(session().scene<kit::Scene>())) {
            // A panel wholly above the screen has its bottom at or below 0 and is passed over.
            if (shown->screenBox().bottom > 0) panel = shown;
        }
        ASSERT_TRUE(panel);
        const engine::Box panelBox = panel->screenBox();
        EXPECT_GE(panelBox.top, 5) << "against the top edge";
        const auto first = look().image("ambience/linee_button1.png");
        const auto second = look().image("ambience/linee_button2.png");
        ASSERT_TRUE(first && second);
        for (const engine::Box& card : {first->box, second->box, panelBox}) {
            EXPECT_TRUE(card.left >= 0 && card.top >= 0 && card.right <= screen.width &&
                        card.bottom <= screen.height);
        }
        EXPECT_FALSE(second->box.overlaps(panelBox));
        EXPECT_FALSE(first->box.overlaps(panelBox));
        // The goal pictures' crossbar lies at mid-height.
        EXPECT_LE(second->box.bottom, screen.height / 2 - 5) << "on the goal";
    });
}

TEST_F(ThemeCustomizeCopy, WithNoAmbienceUnlockedTheStripsAreEmptyAndAnAlbumBallCanBeChosen) {
    sql("UPDATE ambientation_of_game_000 SET sbloccato = 0");
    session().enter("theme_customize - Copia");
    session().wait(300ms);
    drag(-300);
    tap(kBall);
    // With no ambience balls listed, the chooser begins at album ball 100, so one slot along is
    // 101.
    drag(-100, 55);
    tap(kChooserSelect);
    tap({kW - 40, 40});
    store();
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(1, 1, 1, true, 101));
}

}  // namespace
}  // namespace scenes
