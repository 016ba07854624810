/*
 * Tests the scene where the player picks between the offline game and the tournament, which stays
 * covered until a login. The tests follow the first card, the locked cover, a login by hand and
 * the automatic login that comes with a new run. Those on the automatic login first call
 * restartAfterALogin, which leaves a stored login behind and ends the run. Entering with
 * session().enter instead of open skips the settling pause, so a test can look or act while that
 * login is still under way.
 */
#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

class ModeChoiceTest : public FrontDoor {
protected:
    static constexpr Vec2 kArcade{142, 160};
    // This point lies in the same column as the cover but 64 units higher, so it hits the
    // tournament card without hitting the cover. kOnCover is also the place where the cover's play
    // image rests.
    static constexpr Vec2 kAboveCover{426, 120};
    static constexpr Vec2 kOnCover{426, 184};

    static auto locked() { return AllOf(ShowsText("ARCADE"), ShowsText("Login with FACEBOOK")); }
    static auto unlocked() {
        return AllOf(ShowsText("ARCADE"), Not(ShowsText("Login with FACEBOOK")));
    }

    // The login is stored and the run is over, so the next entry to the scene logs in by itself.
    void restartAfterALogin() {
        logIn();
        quit();
    }
};

TEST_F(ModeChoiceTest, TheFirstCardBlocksEverythingAndIsShownOnce) {
    open("level_select");
    // Both inputs come before the card invites a tap. They must be swallowed, or the scene would
    // have changed by the time the text appears.
    session().tap(kArcade);
    session().key(Key::Back);
    ASSERT_TRUE(soon(ShowsText("Tap on the screen to continue!")));
    EXPECT_THAT(look(), AllOf(ShowsText("Play in off-line mode"), AtLayer(Layer::Tutorial)));

    // The tap lies on the arcade button, yet it may do no more than close the card. Two seconds
    // later the scene is still the same.
    session().tap(kArcade);
    session().wait(2s);
    EXPECT_THAT(look(), AllOf(InScene("level_select"), AtLayer(Layer::Screen)));

    quit();
    open("level_select");
    EXPECT_THAT(look(), AtLayer(Layer::Screen));
    // The same tap that closed the card in the first run now opens the map, because nothing covers
    // the button.
    session().tap(kArcade);
    EXPECT_TRUE(soon(InScene("mappa"), 800ms));
}

TEST_F(ModeChoiceTest, TheLockedTournamentOnlyShakesItsCover) {
    openModeChoice();
    session().tap(kAboveCover);
    session().wait(50ms);
    // 50 ms into the shake the image is 10 units to the left, at x 416. A second later it must be
    // back exactly at 426.
    EXPECT_NEAR(placeOf("tasto_play.png").x, kOnCover.x - 10, 0.01);
    session().wait(1s);
    EXPECT_EQ(placeOf("tasto_play.png"), kOnCover);
    EXPECT_THAT(look(), AllOf(AtLayer(Layer::Screen), Not(Called("socialNetwork", "login"))));
}

TEST_F(ModeChoiceTest, TheCoverLogsInAndGoesAfterACancelledTry) {
    openModeChoice();
    session().tap(kOnCover);
    EXPECT_THAT(look().calls, Contains(Call{"native", "setActivityIndicator", {true}}));
    // Cancelling must leave the cover usable, since the same tap is needed again for the second
    // try.
    session().answer("Cancel");
    session().wait(600ms);
    EXPECT_THAT(look(), locked());

    session().tap(kOnCover);
    session().answer("Ada");
    ASSERT_TRUE(soon(unlocked()));
    session().wait(600ms);
    // An empty stand-in, since the hub would start talking to the server.
    session().runtime().scenes().define(
        "prova_facebook3", [](engine::Group & view) -> auto& { return view.add<engine::Group>(); });
    session().tap(kOnCover);
    EXPECT_TRUE(soon(InScene("prova_facebook3")));
}

TEST_F(ModeChoiceTest, TheAutomaticLoginBringsTheButtonsInUnlockedOnceARun) {
    restartAfterALogin();
    session().enter("level_select");
    // The scene is looked at straight after entry, while the login call is fresh and before the
    // buttons have come in.
    EXPECT_THAT(look(), Called("socialNetwork", "login"));
    ASSERT_TRUE(soon(ShowsText("ARCADE")));
    session().wait(400ms);
    EXPECT_THAT(look(), AllOf(unlocked(), ShowsImage("face_icon_livelli.png")));

    // A second entry in the same run finds the player logged in and must not call login again.
    open("level_select");
    EXPECT_THAT(look(), AllOf(unlocked(), Not(Called("socialNetwork", "login"))));
}

TEST_F(ModeChoiceTest, AFailedAutomaticLoginBringsThemInLockedWithoutAnAlert) {
    restartAfterALogin();
    // The server changes after the login run has ended, so it is the automatic attempt that fails.
    // The buttons still have to come in, just locked.
    options.server = "http://127.0.0.1:1";
    open("level_select");
    EXPECT_THAT(look(), AllOf(locked(), AtLayer(Layer::Screen), Not(ShowsDialog(_))));
}

TEST_F(ModeChoiceTest, ALoginThatEndsWhileTheSceneLeavesMovesNothing) {
    restartAfterALogin();
    session().enter("level_select");
    // Back is pressed while the login is running. The buttons must not move in during the next
    // second, though the login itself still completes and sets its flag.
    session().key(Key::Back);
    EXPECT_FALSE(soon(ShowsText("ARCADE"), 1s));
    EXPECT_THAT(look(), InScene("menu"));
    EXPECT_TRUE(game().online.facebook.my_login);
}

TEST_F(ModeChoiceTest, TheBadgeCountsTheChallengesThatWait) {
    openModeChoice();
    EXPECT_THAT(look(), Not(ShowsImage("left_not_grande.png")));

    logIn();
    const std::string me = game().db.get_me()->id;
    // Three of the four wait for the player: 1 and 2 are requests to accept, and 3 is accepted
    // with no result yet. Match 4 is the player's own request, which waits for the other side, so
    // the badge says 3.
    const std::vector<data::Partita> matches{{.id = 1, .g1 = "7", .g2 = me},
                                             {.id = 2, .g1 = "8", .g2 = me},
                                             {.id = 3, .g1 = me, .g2 = "7", .acc = true},
                                             {.id = 4, .g1 = me, .g2 = "8"}};
    ASSERT_TRUE(game().db.mergeMatches(matches));
    open("level_select");
    EXPECT_THAT(look(), ShowsText("3"));
}

}  // namespace
}  // namespace scenes
