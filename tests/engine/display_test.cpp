/*
 * Checks how display nodes are placed, measured and animated, on a bare runtime without a game.
 * The layout tests build small trees and compare sizes and screen positions worked out by hand.
 * The sprite tests advance the clock and look at the frame shown.
 */
#include "bare_engine.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"

namespace engine {
namespace {

using Display = BareEngine;

// Puts the rectangle's top left corner on the parent's origin, so its content starts at 0 on both
// axes.
Rect& cornerRect(Group& parent, float width, float height) {
    return at(parent.add<Rect>(width, height), width / 2, height / 2);
}

// A group's position is where the centre of its content lands. The dot's x is 10 + (60 - 20) +
// (300 - 100) = 250.
TEST_F(Display, AnchoredGroupsArePlacedByTheCentreOfTheirContent) {
    auto& outer = at(stage.add<AnchoredGroup>(), 300, 200);
    cornerRect(outer, 200, 100);
    auto& inner = at(outer.add<AnchoredGroup>(), 60, 30);
    cornerRect(inner, 40, 20);
    auto& dot = at(inner.add<Rect>(2, 2), 10, 5);

    EXPECT_EQ(dot.screenCentre(), (Vec2{10 + (60 - 20) + (300 - 100), 5 + (30 - 10) + (200 - 50)}));

    // Width is measured before scaling. On screen the 200 by 100 content becomes 400 by 200, and
    // the turn makes it 400 high, so its top is 200 - 200 = 0.
    outer.setScale(2);
    outer.setRotation(90);
    EXPECT_EQ(outer.width(), 200);
    EXPECT_NEAR(outer.screenBox().top, 0, 1e-3);
    EXPECT_NEAR(outer.screenCentre().x, 300, 1e-3);
}

TEST_F(Display, BoxesFollowEveryChangeHoweverDeep) {
    auto& outer = at(stage.add<AnchoredGroup>(), 100, 100);
    auto& back = cornerRect(outer, 100, 50);
    auto& inner = outer.add<Group>();
    EXPECT_EQ(back.screenCentre().x, 100) << "an empty group takes no room";

    // The rectangle spans -20 to 0, so the content runs from -20 to 100 and is 120 wide. It counts
    // although it is invisible.
    auto& overhang = at(inner.add<Rect>(20, 20), -10, 25);
    overhang.setAlpha(0);
    EXPECT_EQ(outer.width(), 120);
    EXPECT_EQ(back.screenCentre().x, 110) << "the rest shifts by half the overhang";

    // The rectangle now spans -40 to -20, which makes 140; widened to 40 it reaches -50, which
    // makes 150.
    overhang.setX(-30);
    EXPECT_EQ(outer.width(), 140);
    overhang.setWidth(40);
    EXPECT_EQ(outer.width(), 150);
    stage.insert(overhang);
    EXPECT_EQ(outer.width(), 100);
    back.remove();
    EXPECT_EQ(outer.width(), 0);
}

// Children are placed from the container's centre, and neither its size nor its position follows
// them.
TEST_F(Display, AContainerKeepsItsSizeWhateverItHolds) {
    auto& window = at(stage.add<Container>(100, 60), 200, 100);
    auto& content = at(window.add<Rect>(500, 500), 10, 0);

    EXPECT_EQ(window.width(), 100);
    EXPECT_EQ(content.screenCentre(), (Vec2{210, 100}));
}

// A width of 40 holds 8 bytes. Blanks at a break are dropped, and a break never splits a
// character: "aééé" is 7 bytes and another é, at 2 bytes, would make 9.
TEST_F(Display, TextWrapsAtBlanksAndBreaksOnlyOverlongWords) {
    // Every byte is 5 wide at size 10.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {""}},
        {"one two three", {"one two", "three"}},
        {"eightbit  x", {"eightbit", "x"}},
        {"a\n\nb", {"a", "", "b"}},
        {"abcdefghijk l", {"abcdefgh", "ijk l"}},
        {"aééééé", {"aééé", "éé"}},
    };
    for (const auto& [string, lines] : cases) {
        EXPECT_EQ(runtime.typesetter().layOut(string, {{"font", 10}, 40})->lines, lines);
    }

    // The size must follow the new string: "longer" is 6 * 5 = 30 wide, and two lines of 12 make
    // 24.
    auto& text = stage.add<Text>("four", TextStyle{{"font", 10}});
    text.setString("longer\nstill");
    EXPECT_EQ(text.width(), 30);
    EXPECT_FLOAT_EQ(text.height(), 24);
}

// Each of the three frames lasts 100 ms, so 150 ms falls in the second. Afterwards the last frame
// stays, and no listener is left behind.
TEST_F(Display, ASpritePlaysItsSequenceOnceInTheGivenTime) {
    auto& sprite = stage.add<Sprite>(Sheet{"sheet.png", 4, {10, 10}});
    sprite.play({{1, 4, 2}, 300ms});
    run(150ms);
    EXPECT_EQ(sprite.frame(), 4);
    run(1s);
    EXPECT_EQ(sprite.frame(), 2);
    EXPECT_EQ(runtime.census().listeners, 0);
}

// The checks fall at 250, 350 and 1350 ms. In a cycle of 300 ms that is 250, 50 and 150, which
// gives frames 3, 1 and 2.
TEST_F(Display, ALoopingSpriteStartsOverAtTheEndOfItsCycle) {
    auto& sprite = stage.add<Sprite>(Sheet{"sheet.png", 4, {10, 10}});
    sprite.play({{1, 2, 3}, 300ms, true});
    run(250ms);
    EXPECT_EQ(sprite.frame(), 3);
    run(100ms);
    EXPECT_EQ(sprite.frame(), 1);
    run(1s);
    EXPECT_EQ(sprite.frame(), 2);
}

}  // namespace
}  // namespace engine
