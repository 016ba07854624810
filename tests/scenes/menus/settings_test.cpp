/*
 * Covers the settings page: three switches, the logout button and the list of languages that
 * unfolds from its header. The helpers find a switch by the height of its label, so they work with
 * whatever is on the screen at that moment. They read through glance(), which leaves the gathered
 * sounds in place for the look() that checks them. Most tests then compare the page with what the
 * database or a new run reports.
 */
#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

using data::Language;

class SettingsTest : public FrontDoor {
protected:
    /// Music, effects and posting, as the switches show them.
    std::vector<std::string> shown() {
        // Keying by the top edge sorts the states from top to bottom, whatever order the texts
        // were drawn in. Two switches at the same height would fall into one entry.
        std::map<float, std::string> byHeight;
        for (const playtest::Seen& text : session().glance().texts) {
            if (text.name == "ON" || text.name == "OFF") byHeight[text.box.top] = text.name;
        }
        std::vector<std::string> states;
        for (const auto& entry : byHeight) states.push_back(entry.second);
        return states;
    }

    // The switches share the column at x 350, so the label's row is enough to find one. The label
    // must be on the screen, or value() throws.
    Vec2 switchBeside(std::string_view label) {
        return {350, session().glance().text(label).value().box.centre().y};
    }

    void flip(std::string_view label) {
        session().tap(switchBeside(label));
        session().wait(200ms);
    }

    void unfoldAndScrollDown() {
        press("freccia.png");
        // A drag that begins on the arrow or a flag does not scroll the list, so this one starts
        // near the left edge.
        session().flick({20, 300}, {20, 100}, 200ms);
        session().wait(1s);
    }
};

TEST_F(SettingsTest, SwitchesActAtOnceAndAreKept) {
    open("settings");
    flip("Theme Song");
    EXPECT_FALSE(musicPlays());
    flip("FX Sounds");
    flip("Auto-sync results");
    // Discards what was heard while effects were still on, so the press that follows must be
    // entirely silent.
    look();
    pressText("Logout");
    EXPECT_THAT(look().sounds, IsEmpty());

    quit();
    open("settings");
    EXPECT_THAT(shown(), Each("OFF"));
    EXPECT_FALSE(game().db.faceLogin().publish);
    flip("FX Sounds");
    pressText("Logout");
    flip("Theme Song");
    // The order tells the story: effects come back, Logout clicks, and then the song starts. The
    // flips themselves add no click.
    EXPECT_THAT(look().sounds, ElementsAre("click.mp3", kThemeSong));
    EXPECT_THAT(shown(), ElementsAre("ON", "ON", "OFF"));
}

TEST_F(SettingsTest, ASwitchFollowsADragAndIgnoresATouchThatIsCutShort) {
    open("settings");
    const Vec2 place = switchBeside("Theme Song");
    // None of these touches may turn the song off: a drag to the right towards the side it is
    // already on, a vertical drag, a cancelled touch, and a finger lifted after the game was
    // suspended.
    session().flick(place, place + Vec2{60, 0}, 100ms);
    session().flick(place, place + Vec2{0, 80}, 100ms);
    session().down(place);
    session().cancel(place);
    session().down(place);
    session().system(SystemEvent::Suspend);
    session().up(place);
    EXPECT_TRUE(game().db.volume().song);

    // Dragging 60 units to the left is the one gesture here that switches it off.
    session().flick(place, place - Vec2{60, 0}, 100ms);
    EXPECT_FALSE(game().db.volume().song);
}

TEST_F(SettingsTest, ShowsWhatIsStoredWhenAWriteFails) {
    open("settings");
    for (const std::string table : {"vol_000", "face_login", "lingua_usata"}) {
        refuse("UPDATE ON " + table);
    }
    for (const char* label : {"Theme Song", "FX Sounds", "Auto-sync results"}) {
        // The switch may not stay flipped after a refused write, so all three must read ON once
        // the alerts are gone.
        flip(label);
        dismissAlert();
    }
    EXPECT_THAT(shown(), ElementsAre("ON", "ON", "ON"));
    EXPECT_TRUE(musicPlays());

    unfoldAndScrollDown();
    press("bandiera5.png");
    dismissAlert();
    // Folding the list leaves just the current language visible, which shows that the refused
    // choice has not reached the header.
    press("freccia.png");
    EXPECT_THAT(look(),
                AllOf(ShowsText("Language"), ShowsText("ENGLISH"), Not(ShowsText("DEUTSCH"))));
}

TEST_F(SettingsTest, LogoutActsOnlyWhileLoggedInAndEndsTheAutomaticLogin) {
    logIn();
    open("settings");
    pressText("Logout");
    EXPECT_THAT(look(), Called("socialNetwork", "logout"));
    EXPECT_FALSE(game().online.facebook.my_login);

    // The second press and the entry to the mode choice share one check. Empty calls mean no
    // second logout and no automatic login, since the look() above took the first logout.
    pressText("Logout");
    open("level_select");
    EXPECT_THAT(look(),
                AllOf(Field(&playtest::Look::calls, IsEmpty()), ShowsText("Login with FACEBOOK")));
}

TEST_F(SettingsTest, TheGridUnfoldsIntoViewAndADragFromAControlDoesNotScroll) {
    open("settings");
    const Vec2 header = placeOf("bandiera1.png");
    press("freccia.png");
    const playtest::Look unfolded = look();
    for (int id = 1; id <= 6; ++id) {
        const std::string flag = "bandiera" + std::to_string(id) + ".png";
        const playtest::Seen seen = unfolded.image(flag).value();
        // The visible part equals the whole box when nothing is cut off by the edge of the screen.
        EXPECT_EQ(seen.visible, seen.box) << flag << " lies wholly on the screen";
    }
    EXPECT_THAT(unfolded, ShowsText("ROMÂNĂ"));
    const float risen = placeOf("freccia.png").y;
    EXPECT_LT(risen, header.y) << "the list moved itself";
    // Both drags start on a control, so the list must stay where unfolding put it.
    for (const Vec2 start : {placeOf("freccia.png"), placeOf("bandiera2.png")}) {
        session().flick(start, start - Vec2{0, 150}, 200ms);
        session().wait(600ms);
        EXPECT_NEAR(placeOf("freccia.png").y, risen, 0.01);
    }
    press("freccia.png");
    EXPECT_THAT(look(), Not(ShowsImage("bandiera2.png")));
    EXPECT_NEAR(placeOf("freccia.png").y, header.y, 0.01) << "folded, the list snaps back";
}

TEST_F(SettingsTest, TheLanguageTappedLastReachesThisPageAndEveryOther) {
    open("settings");
    unfoldAndScrollDown();
    // The two flags are tapped without a pause between them, so the second choice arrives while
    // the first is still taking effect, and the second has to win.
    session().tapImage("bandiera6.png");
    press("bandiera5.png");
    EXPECT_EQ(game().db.language(), Language::German);
    press("freccia.png");
    EXPECT_THAT(look(), AllOf(ShowsText("Musik"), ShowsText("Soundeffekte"), ShowsText("Sprache"),
                              ShowsText("Ergebnisse teilen"), ShowsText("DEUTSCH"),
                              ShowsImage("bandiera5.png")));

    // The menu, the info page and the mode choice are visited in turn, without a restart, to see
    // that the new language has reached them.
    session().key(Key::Back);
    EXPECT_TRUE(soon(ShowsText("SPIELEN")));
    open("info");
    EXPECT_TRUE(soon(ShowsText(game().db.get_testi_vari(Language::German).created_by)));
    open("level_select");
    EXPECT_THAT(look(), ShowsText("Anmelden mit FACEBOOK"));
}

}  // namespace
}  // namespace scenes
