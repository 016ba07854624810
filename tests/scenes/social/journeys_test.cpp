/*
 * Plays whole tournament stories with two players on one test server, from the challenge to the
 * prize. The setup has Ann challenge Bob through the screens, so the tests start with an open
 * request that Bob sees and can play. Steps of one player reach the other through the server,
 * which is why awaitPolls stands between an action and the checks on the other side. Time passes
 * by moving the shared clock, and restarts show what has been stored.
 */
#include "tests/scenes/social/tournament_test.hpp"

namespace scenes {
namespace {

/// Ann has challenged Bob, and both are looking at their Games lists.
class Challenge : public Tournament {
protected:
    void SetUp() override {
        ann.join(*server, "Ann");
        bob.join(*server, "Bob");
        ann.openHub();
        ann.pressText("Friends");
        ann.pressImage(kPlayButton);
        ann.pressImage("background_15_min.png");
        ann.pressImage("tasto_select.png");
        ASSERT_THAT(ann.look(), ShowsText(HasSubstr("You challenged Bob successfully!")));
        ann.pressText("Ok");
        ann.pressText("Games");
        bob.openHub();
        ASSERT_TRUE(bob.soon(ShowsText(StartsWith("Ann"))));
        bob.session().wait(300ms);
    }

    void awaitPolls() {
        // Eleven seconds is long enough for a hub to fetch fresh data. Ann's wait runs out before
        // Bob's begins.
        for (Player* player : {&ann, &bob}) player->session().wait(11s);
    }
};

TEST_F(Challenge, BothPlayAndSeeOneResultAndTheWinnerCollectsOnceAWeekLater) {
    awaitPolls();
    // Ann's own request is not listed while it is unanswered. Bob's tab carries a 1, since the
    // request waits for him.
    EXPECT_EQ(ann.list(), "");
    EXPECT_EQ(bob.tabs(), "1;Games;Friends;");

    bob.startMatch();
    bob.finishMatch(300);
    EXPECT_EQ(bob.game().loading.tema, 15);
    awaitPolls();
    // A shot of 300 counts 24 and one of 500 counts 40. Ann, the challenger, is on the left, so
    // Bob sees her side as waiting, while her own list leaves that side without text and her tab
    // now shows the 1.
    EXPECT_EQ(bob.list(), "waiting...;-;24;");
    EXPECT_EQ(bob.tabs(), "Games;Friends;");
    EXPECT_EQ(ann.list(), "-;24;");
    EXPECT_EQ(ann.tabs(), "1;Games;Friends;");

    ann.startMatch();
    ann.finishMatch(500);
    EXPECT_THAT(ann.posts(), ElementsAre(HasSubstr("won_against?profile=" + bob.id())));
    awaitPolls();
    for (Player* player : {&ann, &bob}) {
        EXPECT_EQ(player->list(), "40;-;24;");
        EXPECT_EQ(player->tabs(), "Games;Friends;");
        EXPECT_EQ(player->podium(), "3 pt;#1;0 pt;#2;");
        EXPECT_THAT(player->strip(), ElementsAre(ann.photo(), bob.photo()));
    }

    // A week later the points start again from 0, and the win turns into a prize for Ann alone.
    // Both players restart to begin the new week with a fresh run.
    now += data::kWeekSeconds;
    for (Player* player : {&ann, &bob}) {
        player->restart();
        player->openHub();
    }
    awaitPolls();
    EXPECT_EQ(bob.list(), ann.list());
    EXPECT_EQ(ann.podium(), "0 pt;#1;0 pt;#2;");
    EXPECT_THAT(bob.look(), Not(ShowsImage("tasto_regalo.png")));
    // Taken before the gift is opened. Three points bring 3000 coins, and the last check, after
    // another restart, proves they were added just once.
    const int before = ann.game().db.balance();
    ann.session().tapImage("tasto_regalo.png");
    ASSERT_TRUE(ann.soon(AllOf(ShowsText("3000 x"), AtLayer(Layer::Popup))));
    EXPECT_THAT(ann.posts(), ElementsAre("me/fennimax_kq:win?points=3&c=0"));
    EXPECT_THAT(ann.look(), Not(ShowsImage("tasto_regalo.png")));

    ann.restart();
    ann.openHub();
    awaitPolls();
    EXPECT_THAT(ann.look(), Not(ShowsImage("tasto_regalo.png")));
    EXPECT_EQ(ann.game().db.balance(), before + 3000);
}

TEST_F(Challenge, AResultPlayedWhileTheServerIsDownArrivesAfterBothHaveRestarted) {
    bob.startMatch();
    // The server goes away between the start and the end of the match, so Bob's result can be kept
    // on his side only, and he quits before it could be sent.
    server.reset();
    bob.finishMatch(300);
    bob.quit();

    startServer();
    // Ann's hub reaches the new server but finds nothing, because Bob is not running and his
    // result is still with him.
    ann.session().wait(11s);
    EXPECT_EQ(ann.list(), "");
    bob.restart();
    bob.openHub();
    awaitPolls();
    EXPECT_EQ(ann.list(), "-;24;");
    // The match is marked in Bob's database once his hub has delivered it.
    EXPECT_TRUE(bob.game().db.get_partite().at(0).caricato);
}

TEST_F(Challenge, ALevelsPostShowsInTheFriendsPanelOfTheOtherPlayer) {
    // The level's row is changed first, so that one goal and one miss are enough to bring it to
    // its end and show the closing panel.
    const auto playLevel = [](Player& player, float speed) {
        player.sql("UPDATE livelli SET palla_ferma = 1, palla_errore = 0, lim = 1 WHERE id = 2");
        player.session().enter("brasilia", {.id = 2});
        player.scoreOnce(speed);
        player.miss();
        player.session().wait(5s);
    };
    // Ann's results are posted by themselves and Bob's are not, so he has to press the button
    // further down before she can see his.
    ASSERT_TRUE(ann.game().db.setPublish(true) && bob.game().db.setPublish(false));
    playLevel(ann, 500);
    EXPECT_THAT(ann.posts(), ElementsAre(HasSubstr(":complete")));
    playLevel(bob, 300);
    EXPECT_THAT(bob.look(), AllOf(ShowsText("Ann"), ShowsText("40"), ShowsImage(ann.photo())));
    bob.pressImage("tasto_facebook.png");

    // A speed of 100 is a weaker shot than her earlier one. Ann must still stand above Bob's 24,
    // so the panel goes by her best result of 40.
    playLevel(ann, 100);
    const playtest::Look end = ann.look();
    ASSERT_THAT(end, AllOf(ShowsText("Ann"), ShowsText("Bob"), ShowsText("24")));
    EXPECT_LT(end.text("Ann")->box.top, end.text("Bob")->box.top);
}

}  // namespace
}  // namespace scenes
