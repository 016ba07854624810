/*
 * Covers the rules by which a scene shares out input among buttons, popups and tutorial cards. The
 * scene's levelT says which layer may react, and passes through Busy while something opens or
 * closes, when touches and keys are dropped. Buttons append their name to pressed, so a test sees
 * both what acted and what was held back. The waits are chosen to fall before or after a
 * particular transition, and changing an animation's length can break them.
 */
#include "kit/popup.hpp"
#include "kit/tutorial.hpp"
#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

class ProtocolTest : public EmptyScene {
protected:
    static constexpr Vec2 kFirst{50, 50};
    static constexpr Vec2 kSecond{500, 50};
    static constexpr Vec2 kNowhere{300, 300};

    Node& addButton(Vec2 place, const std::string& name) {
        Node& button = at(scene.add<Rect>(40, 40), place.x, place.y);
        // The name is captured by value, because the string passed in may be a temporary that is
        // gone by the time the button is pressed.
        scene.pressable(button, Layer::Screen, [this, name] { pressed.push_back(name); });
        return button;
    }

    void openPopup(const std::string& title) {
        scene.openPopup([this, title]() -> PopUp& { return creaSemplicePopup(scene, title, "?"); });
    }

    std::vector<std::string> pressed;
    Node& first = addButton(kFirst, "first");
    Node& second = addButton(kSecond, "second");
};

TEST_F(ProtocolTest, AButtonSwellsUnderTheFingerAndActsOnceOnAReleaseInside) {
    session().down(kFirst);
    for (const auto& [place, scale] : {std::pair{kFirst, 1.1F}, {kNowhere, 1}, {kFirst, 1.1F}}) {
        session().move(place);
        wait(100ms);
        EXPECT_FLOAT_EQ(first.xScale(), scale);
    }
    session().up(kFirst);
    // This tap follows the accepted release without a pause and must be ignored: one action at a
    // time.
    session().tap(kSecond);
    wait(100ms);
    EXPECT_THAT(pressed, ElementsAre("first"));
    EXPECT_EQ(first.xScale(), 1);
    EXPECT_THAT(look().sounds, ElementsAre("click.mp3"));
}

TEST_F(ProtocolTest, APressThatComesToNothingLeavesTheScreenFree) {
    const std::map<std::string, std::function<void()>> endings{
        {"released outside", [&] { session().up(kNowhere); }},
        {"released on the swollen rim",
         [&] {
             // The button reaches 20 from its centre, or 22 when swollen by 1.1. At 21 the finger
             // is on the enlarged picture but outside the real size, so it does not count.
             session().up(kFirst + Vec2{21, 0});
         }},
        {"suspended",
         [&] {
             session().system(SystemEvent::Suspend);
             session().up(kFirst);
         }},
        {"layer changed",
         [&] {
             scene.levelT = Layer::Busy;
             session().up(kFirst);
             scene.levelT = Layer::Screen;
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        scene.levelT = Layer::Screen;
        session().down(kFirst);
        wait(100ms);
        end();
        // Tapped at once, the other button must work, as an abandoned press may not block the
        // screen as a completed one does.
        session().tap(kSecond);
        wait(100ms);
        // Emptying the list here keeps one ending's presses out of the next.
        EXPECT_THAT(std::exchange(pressed, {}), ElementsAre("second"));
        EXPECT_EQ(first.xScale(), 1);
    }
}

TEST_F(ProtocolTest, NeitherASecondFingerNorAHiddenButtonActs) {
    session().down(kFirst);
    // While finger 1 holds a button, finger 2 can start nothing. Finger 1 then lifts on empty
    // ground, so neither button acts.
    session().down(kSecond, 2);
    session().up(kSecond, 2);
    session().up(kNowhere);
    second.setAlpha(0);
    session().tap(kSecond);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ProtocolTest, PopupsStackAndOnlyTheOneInFrontCloses) {
    scene.onBackKey([this] { pressed.emplace_back("back"); });
    openPopup("Lower");
    wait(250ms);
    session().tap(kFirst);
    openPopup("Upper");
    wait(200ms);
    // Pressed 200ms into the change from one popup to the other, the key is lost: the upper one
    // still appears.
    session().key(Key::Back);
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Upper")), AtLayer(Layer::Busy)));
    wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Upper"), Not(ShowsText("Lower")), AtLayer(Layer::Popup)));

    session().key(Key::Back);
    // The second press arrives while the upper popup is closing and must not carry on to the lower
    // one.
    session().key(Key::Back);
    wait(500ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Lower"), Not(ShowsText("Upper")), AtLayer(Layer::Popup)));
    session().tapText("Ok");
    wait(250ms);
    EXPECT_THAT(scene.popups(), IsEmpty());
    session().key(Key::Back);
    // The key reaches the scene's own handler only now that no popup is left. The earlier tap on
    // the first button left no trace either.
    EXPECT_THAT(pressed, ElementsAre("back"));
}

TEST_F(ProtocolTest, CardsComeOneAfterTheOtherAndEachMarksItsOwnRow) {
    for (const int row : {3, 9}) {
        // Both cards are queued before the start and come in the order of creation.
        at(scene.creaNewSpiegazione(row).write(std::to_string(row), 18, 100), 200, 200);
    }
    scene.controlloSpiegazioni();
    for (const int row : {3, 9}) {
        wait(400ms);
        // Too early to dismiss the card: it is still there 300ms later and its row is not yet
        // marked.
        session().tap(kFirst);
        wait(300ms);
        EXPECT_THAT(look().texts, ElementsAre(Field(&playtest::Seen::name, std::to_string(row))));
        EXPECT_FALSE(game().db.tutorialDone(row));
        session().tap(kFirst);
        // A doubled tap must close just this card, not the next, and must not fall through to the
        // button underneath.
        session().tap(kFirst);
        wait(150ms);
        EXPECT_TRUE(game().db.tutorialDone(row));
    }
    session().tap(kSecond);
    EXPECT_THAT(pressed, ElementsAre("second"));
}

TEST_F(ProtocolTest, APictureCardExplainsFromTheOtherSideAndWaitsThreeSeconds) {
    const std::string words =
        "A long explanation, which has to be wrapped to the room that is left";
    // The picture stands once left and once right of the middle, so the words have to find room on
    // either side.
    for (const auto& [x, row] : {std::pair{150.0F, 15}, {420.0F, 16}}) {
        Image& picture = createImage(scene, "palla_oro.png", 80, 80);
        creaSpiegazione12(scene, {x, 160}, words, "Title", picture, row);
        scene.controlloSpiegazioni();
        wait(2900ms);
        // At 2.9s the tap is ignored; the title appears at about 3s, and from then on a tap closes
        // the card.
        session().tap(kNowhere);
        const playtest::Seen text = look().text(words).value();
        EXPECT_FALSE(text.box.overlaps(picture.screenBox()));
        // Equal widths mean that no part of the text is cut off at the side.
        EXPECT_EQ(text.visible.width(), text.box.width());
        EXPECT_THAT(look(), AllOf(Not(ShowsText("Title")), AtLayer(Layer::Tutorial)));

        ASSERT_TRUE(soon(ShowsText("Title"), 100ms));
        session().tap(kNowhere);
        ASSERT_TRUE(soon(AtLayer(Layer::Screen), 200ms));
        EXPECT_TRUE(game().db.tutorialDone(row));
    }
}

}  // namespace
}  // namespace kit
