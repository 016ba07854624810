/*
 * Plays one player's half of a two-player match against a stored row and checks what is saved,
 * posted and shown. Stored points are one more than those scored, because 0 means not yet played:
 * 51 stands for 50, and a goalless half is stored as 1. The result is written after the tenth
 * ball, and a win is posted once both halves are in. play() must log in before it stores the
 * match, since the row needs the player's own id.
 */
#include "kit/match/match_panels.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;
using data::Side;
using engine::Key;

class Match : public KickingTest {
protected:
    static constexpr std::int64_t kId = 41;

    /// Ann, the challenged side, starts her half against Bea's stored points.
    void play(int theirs, int tema = 3) {
        logIn("Ann");
        const std::string me = game().db.get_me().value().id;
        const data::FriendReport players[] = {{"901", "Bea"}, {me, "Ann"}};
        const data::Partita match[] = {{kId, "901", me, theirs, 0, true, tema}};
        ASSERT_TRUE(game().db.storeFriends(players) && game().db.mergeMatches(match));
        session().enter("level_sfida", {.tema = tema, .id_partita = kId, .me = Side::Second});
        kickOff();
        session().wait(400ms);
    }

    void holdBall() {
        putBall({100, 150});
        session().wait(engine::kStep);
    }
    data::Partita stored() { return game().db.get_partita(kId).value(); }
};

TEST_F(Match, StoresTheScoreOfTenBallsPostsTheWinAndReturnsToTheHub) {
    play(51);
    EXPECT_TRUE(game().online.facebook.sincronizza_band);
    bounceOffCrossbar();
    crossLine(kH - 80, 500);
    awaitBallOut();
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 160"), Played("rimbalzo_traversa.caf")));
    // Starts at 1 because the goal above used the first of the ten balls; p2 must stay 0 until the
    // last one is out.
    for (int balls = 1; balls < 10; ++balls) {
        ASSERT_EQ(stored().p2, 0);
        miss();
    }
    EXPECT_THAT(stored(), AllOf(Field(&data::Partita::p1, 51), Field(&data::Partita::p2, 161)));
    // The post carries the points as shown, one less than stored: 51 and 161 become 50 and 160.
    EXPECT_THAT(posts(), ElementsAre("me/fennimax_kq:won_against?profile=901&p_i=50&p_ii=160&c=0"));

    session().key(Key::Back);
    session().wait(2s);
    EXPECT_THAT(look(), AllOf(ShowsText("Congratulations! You won!"), ShowsText("Bea")));
    EXPECT_LT(look().text("50 pt").value().box.right, look().text("160 pt").value().box.left);
    session().tapImage("tasto_select.png");
    ASSERT_TRUE(soon(InScene("cambiaScena")));
    EXPECT_EQ(game().loading.scene, "prova_facebook3");
    EXPECT_FALSE(game().online.facebook.sincronizza_band);
}

TEST_F(Match, AGoallessHalfCountsAsPlayedAndWaitsForTheOpponent) {
    play(0, 25);
    // Theme 25 is drawn with the first field.
    EXPECT_THAT(look(), ShowsImage("campo_1.png"));
    for (int balls = 0; balls < 10; ++balls) miss();
    session().wait(2s);
    EXPECT_EQ(stored().p2, 1);
    EXPECT_THAT(posts(), IsEmpty());
    EXPECT_THAT(look(), AllOf(ShowsText("0 pt"), ShowsText("waiting..."),
                              ShowsText("Waiting for opponents score...")));
}

TEST_F(Match, ABriskFlickIsTheHardestKickAndASlowBallStillShakesTheNet) {
    options.device = "Android";
    play(0);
    // The slower flick gives half its speed, 990 / 2 = 495. At 1050 half would be 525, but the
    // kick gets the full 1000.
    for (const auto& [flick, speed] : {std::pair{990.0F, 495}, {1050.0F, 1000}}) {
        holdBall();
        kick({-flick, 0});
        EXPECT_NEAR(ball().velocity().length(), speed, 2);
        EXPECT_THAT(look(), AllOf(Played("rimbalzo_terra.mp3"), Not(Played("dito.mp3"))));
        awaitBallOut();
    }
    // A ball at speed 12, set 17 to the left of the sensor, must still sound the net.
    putBall({body("sensor").node().x() - 17, 230}, {12, 0});
    session().wait(400ms);
    EXPECT_THAT(look(), AllOf(Played("rete.mp3"), ShowsText("0")));
}

TEST_F(Match, AGoalCountsThoughThePauseCameBeforeItsAward) {
    play(51);
    crossLine(kH - 62, 300);
    // The ball is over the line but its points are not yet given: the pause shows waiting, and the
    // 12 points must follow after Resume.
    session().key(Key::Back);
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(ShowsText("50 pt"), ShowsText("waiting..."),
                              ShowsImage("profile.png"), Not(ShowsImage("tasto_menu.png"))));
    session().tapImage("tasto_resume.png");
    awaitBallOut();
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 12"), Played("ball_sound.mp3")));
}

TEST(MatchOutcome, IsToldFromThePlayersSide) {
    const data::TestiSfida texts{"", "wait", "win", "draw", "loss"};
    // A 0 on either side gives wait, even if the other side has points. Otherwise the result is
    // told as the named player sees it: 6 to 5 is a win for a and a loss for b.
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {5, 0, "a", "wait"}, {0, 5, "b", "wait"}, {6, 5, "a", "win"},
        {6, 5, "b", "loss"}, {5, 6, "a", "loss"}, {1, 1, "b", "draw"},
    };
    for (const auto& [p1, p2, player, outcome] : cases) {
        EXPECT_EQ(kit::outcomeText({1, "a", "b", p1, p2}, player, texts), outcome);
    }
}

}  // namespace
}  // namespace scenes
