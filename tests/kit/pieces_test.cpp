/*
 * Measures the kit's smaller pieces: rows, fitted texts, panels, buttons, badges and banners. Most
 * tests place a piece, change its text, number or size, and compare its box with one worked out
 * from its contents or with a second piece built the direct way. Where a change is animated, time
 * must run out before measuring. What the player would see is read back through look().
 */
#include "kit/clearance.hpp"
#include "kit/counter_badge.hpp"
#include "kit/menus/menu_pieces.hpp"
#include "kit/objective_row.hpp"
#include "kit/panel.hpp"
#include "kit/text_button.hpp"
#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

using PiecesTest = EmptyScene;

TEST_F(PiecesTest, AnObjectiveRowGrowsWithItsWrappedWordsAndCentresEveryPieceOnIt) {
    const data::Objective objective{};
    for (const std::string words :
         {"Score 100",
          "Erziele mindestens 225 Punkte mit einem einzigen Ball, bevor die Zeit "
          "abgelaufen ist"}) {
        SCOPED_TRACE(words);
        const ObjectiveRow& row = at(scene.add<ObjectiveRow>(objective, words, 220, false), 0, 0);
        const Box text = row.readableParts()[0];
        // A second text is built only to measure how high these words become at 220 - 110, and is
        // removed before the next round.
        TextObject& wrapped = creaTextGroup(scene, words, 12, kWhite, 110);
        EXPECT_NEAR(text.height(), wrapped.height(), 0.01) << "wrapped at its width less 110";
        EXPECT_LE(text.width(), 110.01);
        // Short words leave the row at its least height of 40; longer ones stretch it to their own
        // height.
        EXPECT_NEAR(row.box().height(), std::max(40.0F, text.height()), 0.01);
        for (const auto& piece : row.children()) {
            EXPECT_NEAR(piece->screenBox().centre().y, row.box().centre().y, 0.01);
        }
        wrapped.remove();
    }
}

TEST_F(PiecesTest, AFittedTextClearsWhatItCanAndLeavesTheRestAlone) {
    const std::pair<Box, bool> cases[] = {
        {{300, 100, 400, 140}, true},  // far off
        {{390, 10, 450, 40}, true},    // beside it: a smaller text clears it
        {{270, 10, 300, 40}, false},   // beneath its middle
    };
    for (const auto& [obstacle, clears] : cases) {
        Text& text = scene.add<Text>("Tap on the screen to continue!", TextStyle{{kHandFont, 20}});
        // A position is a centre, so adding half the height puts the top at 5.
        text.setPosition(284, 5 + text.height() / 2);
        // The second case depends on this width: centred on 284, the text reaches past 404 and so
        // into the obstacle that starts at 390. Shrinking to 212 would clear it. The third
        // obstacle spans 284 itself, so no smaller size helps and the text must stay as it was.
        ASSERT_GT(text.width(), 240);
        const Box before = text.box();
        const Box obstacles[] = {obstacle};
        EXPECT_EQ(keepClear(text, {0.5F, 0}, obstacles), clears);
        if (clears) {
            // Taking half a point off each side lets the text touch the obstacle without counting
            // as an overlap.
            EXPECT_FALSE(text.box().grown(-0.5F).overlaps(obstacle));
            EXPECT_NEAR(text.box().centre().x, 284, 0.01) << "its anchor stays";
            EXPECT_NEAR(text.box().top, 5, 0.01);
            EXPECT_GT(text.box().height(), before.height() * 0.7F);
        } else {
            EXPECT_EQ(text.box(), before);
        }
        text.remove();
    }
}

TEST_F(PiecesTest, AResizedPanelEqualsOneBuiltAtThatSize) {
    for (const auto make : {creaBackColor, creaBackColor2, creaBackColor3, creaBackColor4}) {
        const BackColorPanel& built = at(make(scene, 200, 120), 250, 150);
        BackColorPanel& resized = at(make(scene, 60, 300), 250, 150);
        resized.scaleWidth(200, 100ms);
        // The width grows while the height shrinks, over different times, so the wait has to cover
        // the longer one.
        resized.scaleHeight(120, 200ms);
        wait(200ms);

        EXPECT_THAT(built.box(), IsBox(150, 90, 350, 210));
        float area = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            const Box piece = built.children()[i]->screenBox();
            EXPECT_THAT(resized.children()[i]->screenBox(),
                        IsBox(piece.left, piece.top, piece.right, piece.bottom));
            area += piece.width() * piece.height();
        }
        // Adding up the nine pieces reveals overlaps or gaps that the outer box would hide: they
        // must make exactly 200 * 120 = 24000.
        EXPECT_FLOAT_EQ(area, 200 * 120);
    }
}

TEST_F(PiecesTest, ATextStaysCentredWhenItChangesAndAWrappedOneKeepsItsWidth) {
    const std::string longer = "Three goals in a row, off the crossbar";
    for (TextObject* line : {&creaText(scene, "Hi", 20), &creaText2(scene, "Hi", 20),
                             &creaTextGoal(scene, "Hi", 20)}) {
        at(*line, 280, 100).aggiornaText(longer);
        EXPECT_GT(line->text.width(), 200);
        EXPECT_NEAR((line->text.screenCentre() - Vec2{280, 100}).length(), 0, 0.01);
        // The layers behind the words have to change with them, or the old text would show
        // through.
        for (const auto& layer : line->children()) EXPECT_EQ(layer->width(), line->text.width());
    }
    for (TextObject* block : {&creaTextGroup(scene, "Hi", 20, kWhite, 150),
                              &creaTextGoalWidth(scene, "Hi", 20, kWhite, 150)}) {
        const float oneLine = block->text.height();
        block->aggiornaText(longer);
        EXPECT_EQ(block->text.width(), 150);
        // The longer text is over 200 wide on one line, so at 150 it needs at least two.
        EXPECT_GE(block->text.height(), 2 * oneLine);
    }
}

TEST_F(PiecesTest, ATextButtonFitsItsLabelOrItsLabelFitsIt) {
    const std::string longLabel = "A label much too long for its button";
    // A width of 0 means that the button fits its label, but not below 50. With a given width the
    // label gives way instead: 230 less 10 at each side leaves 210.
    EXPECT_NEAR(creaTastoText(scene, "I", {}, 0).width(), 50, 0.01);
    EXPECT_NEAR(creaTastoText(scene, "Ok", {}, 230).width(), 230, 0.01);
    EXPECT_THAT(at(creaTastoText(scene, longLabel, {}, 230), 115, 25).box(), IsBox(0, 0, 230, 50));
    EXPECT_NEAR(look().text(longLabel)->box.width(), 210, 0.01);

    const Box button =
        at(creaTastoText(scene, "Unlock", {{"lock.png", 30, 60}}, 0), 200, 200).box();
    const Box icon = look().image("lock.png")->box;
    const Box label = look().text("Unlock")->box;
    // The 30 by 60 picture is scaled to 20 by 40 to fit the height of 50. It sits 2 above the
    // button's middle at 200.
    EXPECT_THAT(icon, IsBox(button.left + 10, 178, button.left + 30, 218));
    EXPECT_NEAR(label.left, icon.right + 5, 0.01);
    EXPECT_NEAR(label.right, button.right - 10, 0.01);
}

TEST_F(PiecesTest, ABadgeHidesAtZeroAndGrowsAroundItsNumber) {
    for (const auto make : {creaNotificaGrande, creaNotifica}) {
        CounterBadge& badge = at(make(scene, 0), 200, 100);
        EXPECT_EQ(badge.alpha(), 0);

        const float narrow = badge.width();
        badge.aggiorna(123456);
        wait(200ms);
        const Box number = look().text("123456").value().box;
        EXPECT_NEAR(badge.width(), number.width() + 2 * badge.children()[0]->width(), 0.01);
        // The badge moves left by all that it gains in width: 30 wider puts it at 170.
        EXPECT_NEAR(badge.x(), 200 - (badge.width() - narrow), 0.01);
        EXPECT_NEAR(number.centre().x, badge.x(), 0.01);

        badge.aggiorna(0);
        wait(200ms);
        // This looks at the whole scene, so the first badge must be hidden before the second kind
        // is tried.
        EXPECT_THAT(look().texts, IsEmpty());
    }
}

TEST_F(PiecesTest, ALongPlayLabelShrinksAndALongMessageGrowsItsBanner) {
    at(creaTastoPlay(scene, "START THE MATCH"), 200, 50);
    EXPECT_NEAR(look().text("START THE MATCH")->box.width(), 144, 0.01);

    // Without spaces there is no word boundary to wrap at, which makes this the hardest text for a
    // banner of fixed width.
    const std::string message(200, 'x');
    const Box banner = at(creaConfFace(scene, message), 200, 200).box();
    EXPECT_NEAR(banner.width(), 305, 0.01);
    EXPECT_GT(banner.bottom, look().text(message)->box.bottom + 10);
}

}  // namespace
}  // namespace kit
