/*
 * Drives the main menu through its buttons: two drawers, the scenes behind them, the sound
 * toggles, the rewards for opening social pages and the game services popup. Many tests begin with
 * openDrawers and then press, look and compare. The checks rely on look() handing over the sounds
 * and calls gathered since the previous look(), so an extra or missing look() changes what a later
 * check sees. Tests about stored state call quit() and open the menu again to prove that a value
 * outlives the run.
 */
#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

class MenuTest : public FrontDoor {
protected:
    // The closing look() throws away the clicks made while opening, so the next check sees just
    // the sounds of the test's own presses.
    void openDrawers() {
        open("menu");
        press("tasto_social.png");
        press("tasto_set.png");
        look();
    }

    // Resume follows Suspend with no pause, as when a player comes straight back. Tests that
    // expect a reward popup wait 600 ms afterwards.
    void goOutAndBack() {
        session().system(SystemEvent::Suspend);
        session().system(SystemEvent::Resume);
    }
};

TEST_F(MenuTest, EachDrawerOpensAndClosesOnItsOwn) {
    open("menu");
    EXPECT_EQ(placeOf("tasto_social.png"), (Vec2{60, 295}));
    EXPECT_EQ(placeOf("tasto_set.png"), (Vec2{508, 25}));

    press("tasto_social.png");
    EXPECT_EQ(placeOf("tasto_facebook.png"), (Vec2{60, 290}));
    EXPECT_THAT(look(), AllOf(Played("click.mp3"), Not(ShowsImage("tasto_info.png"))));

    press("tasto_set.png");
    // This second press closes the social drawer while the settings drawer stays open, which is
    // why the info button is in place and the Game Center button is gone.
    press("tasto_social.png");
    EXPECT_EQ(placeOf("tasto_info.png"), (Vec2{508, 195}));
    EXPECT_THAT(look(), Not(ShowsImage("tasto_game_center.png")));
}

TEST_F(MenuTest, ATapOnAMovingDrawerDecidesFromWhereItIs) {
    open("menu");
    // tapImage is followed by a short wait of 100 ms, so the next press lands while the drawer is
    // still moving. The button started at y 25 and must end at 250, not back where it began.
    session().tapImage("tasto_set.png");
    session().wait(100ms);
    press("tasto_set.png");
    EXPECT_EQ(placeOf("tasto_set.png").y, 250);
}

TEST_F(MenuTest, LeadsToEachSceneAndBackWithoutLeavingAnythingBehind) {
    ASSERT_TRUE(game().db.markTutorialDone(1));
    open("menu");
    // Taken once the menu has settled. Three scenes left in two ways make six round trips, after
    // which the same count must come out again, so anything a scene leaves alive shows up as a
    // difference.
    const engine::Census before = session().runtime().census();
    for (const auto& [button, scene] : {std::pair{"tasto_play.png", "level_select"},
                                        {"tasto_settings.png", "settings"},
                                        {"tasto_info.png", "info"}}) {
        for (const bool byKey : {false, true}) {
            press("tasto_set.png");
            press(button);
            ASSERT_TRUE(soon(InScene(scene)));
            session().wait(400ms);
            byKey ? session().key(Key::Back) : session().tapImage("tasto_back.png");
            // This extra Back arrives while the scene is already leaving and must not carry the
            // player past the menu.
            session().key(Key::Back);
            ASSERT_TRUE(soon(InScene("menu")));
            session().wait(400ms);
        }
    }
    session().key(Key::Back);
    EXPECT_EQ(session().runtime().census(), before);
    // No earlier look() has run in this test, so the sounds reach back to its start. One entry for
    // the song means that none of the returns to the menu started it again.
    EXPECT_THAT(look().sounds, Contains(kThemeSong).Times(1));
}

TEST_F(MenuTest, TogglesActAtOnceAndAreKept) {
    openDrawers();
    press("tasto_music.png");
    EXPECT_FALSE(musicPlays());
    EXPECT_THAT(look(), AllOf(Played("click.mp3"), Not(ShowsImage("tasto_music.png"))));
    // Once effects are off, neither this toggle nor the button after it may click. The look()
    // above has already taken the click of the music toggle.
    press("tasto_sound.png");
    press("tasto_game_center.png");
    EXPECT_THAT(look().sounds, IsEmpty());

    // A new run has to read both switches from storage, so the music stays silent and the off
    // images are the ones to press.
    quit();
    openDrawers();
    EXPECT_FALSE(musicPlays());
    // Turning effects on takes hold before the press sounds, so this same press already clicks.
    press("tasto_sound_off.png");
    EXPECT_THAT(look().sounds, ElementsAre("click.mp3"));
    press("tasto_music_off.png");
    EXPECT_THAT(look(), AllOf(Played(kThemeSong), ShowsImage("tasto_music.png")));
}

TEST_F(MenuTest, AToggleThatCannotBeStoredStaysAsItWas) {
    openDrawers();
    // With updates of this table refused, a toggle must raise an alert and keep its old image. The
    // checks after the loop confirm that music and effects really are still on, not just drawn
    // that way.
    refuse("UPDATE ON vol_000");
    for (const char* toggle : {"tasto_music.png", "tasto_sound.png"}) {
        press(toggle);
        dismissAlert();
        EXPECT_THAT(look(), AllOf(ShowsImage(toggle), AtLayer(Layer::Screen)));
    }
    EXPECT_TRUE(musicPlays());
    EXPECT_TRUE(session().scene<kit::Scene>().sound);
}

TEST_F(MenuTest, EachPagePaysOnceHoweverOftenThePlayerReturns) {
    options.adjustSettings = [](game::Settings& settings) {
        settings.socialPage = {"42", "https://example.org/page"};
        settings.microBlog = {"maker", "https://example.org/blog"};
    };
    openDrawers();
    // A return before any page was opened must pay nothing. The first balance check in the loop,
    // still 200, covers this.
    goOutAndBack();
    int balance = 200;
    for (const auto& [button, appLink, webPage] :
         {std::tuple{"tasto_facebook.png", "fb://profile/42", "https://example.org/page"},
          {"tasto_twitter.png", "twitter:///user?screen_name=maker", "https://example.org/blog"}}) {
        // The app link is tried first and the web page second, so one press leads to two calls in
        // this order.
        const auto bothTries =
            ElementsAre(Call{"native", "openUrl", {appLink}}, Call{"native", "openUrl", {webPage}});
        press(button);
        EXPECT_THAT(look().calls, bothTries);
        // Opening the page does not pay yet. The reward waits for the player to come back.
        EXPECT_EQ(game().db.balance(), balance);

        // Two returns in a row must still lead to a single popup, which one Ok closes for good.
        goOutAndBack();
        goOutAndBack();
        session().wait(600ms);
        EXPECT_THAT(look(), ShowsText("300 x"));
        pressText("Ok");

        // The page opens again on a second press, but the return brings no popup and no coins.
        press(button);
        goOutAndBack();
        session().wait(600ms);
        EXPECT_THAT(look(),
                    AllOf(Field(&playtest::Look::calls, bothTries), AtLayer(Layer::Screen)));
        // The expected value grows inside the check and carries over to the next button: 200
        // becomes 500 after the first page and 800 after the second.
        EXPECT_EQ(game().db.balance(), balance += 300);
    }
}

TEST_F(MenuTest, ARewardThatCannotBeStoredIsNeitherShownNorUsedUp) {
    openDrawers();
    refuse("INSERT ON soldi");
    press("tasto_facebook.png");
    goOutAndBack();
    dismissAlert();
    EXPECT_THAT(look(), AllOf(AtLayer(Layer::Screen), Not(ShowsText("300 x"))));
    // The amount on offer is still 300, so the failed insert has not used up the reward and the
    // player can earn it later.
    EXPECT_EQ(game().db.freeRewardAmount(data::FreeReward::Facebook), 300);
}

TEST_F(MenuTest, TheGameServicesPopupMakesWayForARewardAndComesBack) {
    openDrawers();
    press("tasto_twitter.png");
    // The popup is opened while a reward is pending. On return the reward takes its place, and Ok
    // brings the popup back instead of the bare menu.
    press("tasto_game_center.png");
    goOutAndBack();
    session().wait(600ms);
    EXPECT_THAT(look(), AllOf(ShowsText("300 x"), Not(ShowsText("Game Center"))));
    pressText("Ok");
    EXPECT_THAT(look(), AllOf(ShowsText("Game Center"), AtLayer(Layer::Popup)));
    pressText(game().db.get_testi_vari(data::Language::English).cancel);
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Game Center")), AtLayer(Layer::Screen)));
}

TEST_F(MenuTest, GameServicesGetTheTotalAndTheBestShotUnderThePlatformsNames) {
    // The two levels make the expected numbers differ: the points add up to 100 + 50 = 150, while
    // the best shot is the larger of 30 and 40. A mix-up of sum and maximum would show.
    ASSERT_TRUE(game().db.storeLevelResult(1, {.points = 100, .shot = 30}));
    ASSERT_TRUE(game().db.storeLevelResult(2, {.points = 50, .shot = 40}));
    struct Case {
        std::string device, button, title, pointsBoard, shotBoard;
    };
    for (const Case& service :
         std::vector<Case>{{"iPhone", "tasto_game_center.png", "Game Center", "classifica_punti",
                            "classifica_goal"},
                           {"Android", "tasto_game_google.png", "Google Play Games", "board_points",
                            "board_best_shot"}}) {
        // The run ends before the device changes, so openDrawers starts the game afresh on the new
        // platform.
        quit();
        options.device = service.device;
        openDrawers();
        press(service.button);
        EXPECT_THAT(look(), AllOf(ShowsText(service.title), Played("woosh.mp3")));

        press("tasto_classifica_game.png");
        EXPECT_THAT(look().calls,
                    IsSupersetOf({Call{"gameNetwork", "setHighScore", {service.pointsBoard, 150}},
                                  Call{"gameNetwork", "setHighScore", {service.shotBoard, 40}},
                                  Call{"gameNetwork", "showLeaderboards"}}));
        // The leaderboard dialog has to be answered before the popup beneath it can take the next
        // press.
        session().answer(look().dialog.value().buttons.back());
        press("tasto_obiettivi_game.png");
        EXPECT_THAT(look(),
                    AllOf(Called("gameNetwork", "showAchievements"), AtLayer(Layer::Popup)));
    }
}

TEST_F(MenuTest, TheGameServiceSpeaksTheLanguageOfTheSettingsFromThenOn) {
    open("settings");
    press("freccia.png");
    press("bandiera5.png");
    ASSERT_EQ(game().db.language(), data::Language::German);
    for (const char* when : {"after the change", "after a new start"}) {
        SCOPED_TRACE(when);
        openDrawers();
        press("tasto_game_center.png");
        press("tasto_classifica_game.png");
        EXPECT_THAT(look().dialog,
                    Optional(AllOf(Field(&engine::Dialog::title, "Bestenlisten"),
                                   Field(&engine::Dialog::message, HasSubstr("Gesamtpunkte: 0")))));
        session().answer("OK");
        press("tasto_obiettivi_game.png");
        EXPECT_THAT(look(), AllOf(ShowsDialog("Erfolge"), ShowsText("Abbrechen")));
        // Ending the run here turns the second pass into a new start, where the language has to
        // come from storage.
        quit();
    }
}

}  // namespace
}  // namespace scenes
