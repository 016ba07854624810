/*
 * Checks in all layouts and languages that the menu screens stay legible and that the arrows of
 * the first mode card touch the words they point from.
 */
#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

using LayoutTest = FrontDoor;

TEST_F(LayoutTest, EveryLanguageFitsEveryScreen) {
    inEveryLayoutAndLanguage([this] {
        open("settings");
        press("freccia.png");
        expectLegible();
        open("info");
        session().wait(7s);
        expectLegible();
        // Setting the flag directly gives the next screen its logged-in look without going through
        // the login dialog.
        game().online.facebook.my_login = true;
        openModeChoice();
        expectLegible();
    });
}

TEST_F(LayoutTest, TheModeCardsArrowsMeetTheirWordsOnEveryScreen) {
    inEveryLayoutAndLanguage([this] {
        // The pass ends by tapping the card away, which marks it as seen, so the row is reset to
        // bring it back for the next layout.
        sql("UPDATE spiegazioni SET fatto = 0 WHERE id = 1");
        open("level_select");
        ASSERT_TRUE(soon(AtLayer(Layer::Tutorial)));
        session().wait(700ms);
        const data::TestiSpiegazioni words = game().db.get_testi_spiegazioni(game().db.language());
        const playtest::Look seen = look();
        std::vector<playtest::Seen> arrows;
        for (const playtest::Seen& image : seen.images) {
            if (image.name == "freccia_sp_90.png") arrows.push_back(image);
        }
        ASSERT_EQ(arrows.size(), 2U);
        const playtest::Seen offline = seen.text(words.arcade_button).value();
        const playtest::Seen login = seen.text(words.login_face).value();
        for (const playtest::Seen& text : {offline, login}) {
            EXPECT_LT(text.box.height(), 30) << text.name << " is on one line";
        }
        // The first arrow ends where the offline text begins, and the second begins where the
        // login text ends, with one unit of tolerance.
        EXPECT_NEAR(offline.box.left, arrows[0].box.right, 1);
        EXPECT_NEAR(login.box.right, arrows[1].box.left, 1);
        session().tap({100, 100});
        session().wait(600ms);
    });
}

}  // namespace
}  // namespace scenes
