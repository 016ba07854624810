/*
 * Plays the arcade mode with points, where goals pay by speed and band and the end panel counts up
 * the total. The best shot and the album's unlock are stored as soon as the ball crosses the line,
 * while the total of goals waits for the end of the game, so the tests query the database at both
 * moments. The fixture's goal and leave spend one ball each and wait until it is out, whereas
 * scoreHigh returns without that wait, for tests that act before the goal is settled.
 */
#include <algorithm>
#include <set>

#include "kit/arcade/count_up_panel.hpp"
#include "kit/arcade/unlock_screens.hpp"
#include "kit/level/ball.hpp"
#include "tests/scenes/earlier/find_node.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class LevelArcadePoints : public KickingTest {
protected:
    void enter() {
        session().enter("level_arcade_points");
        session().wait(100ms);
    }

    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }
    kit::Scene& scene() { return session().scene<kit::Scene>(); }

    /// Over the line in the second band, at a little more than `speed`.
    void scoreHigh(float speed = 500) { crossLine(body("sensor").node().y() - 21, speed); }
    /// Off the screen, untouched.
    void leave() {
        putBall({-kW / 8 - 40, 100});
        awaitBallOut();
    }
    /// Scores, and waits for the next ball.
    void goal(float speed = 500) {
        scoreHigh(speed);
        awaitBallOut();
    }
    /// Of a kicked ball: a served ball's own hits count for nothing.
    void bounceTimes(int hits) {
        putBall({200, 150});
        kickUp();
        for (int hit = 0; hit < hits; ++hit) bounceOffCrossbar();
    }
    void pause() {
        session().tapImage("tasto_pausa.png");
        ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
        session().wait(300ms);
    }
    void resume() {
        // Resume lies at (359, 185), right of the middle; the replay test taps its mirror image at
        // x = 209.
        session().tap({kW / 2 + 75, kH / 2 + 25});
        session().wait(400ms);
    }

    /// Plays until the end's buttons have come, and says which unlock screen came first.
    bool endsThroughAFieldScreen() {
        for (int ball = 0; playing() && ball < 8; ++ball) leave();
        const auto buttonsIn = [&] {
            kit::CountUpPanel* panel = findNode<kit::CountUpPanel>(scene());
            // The x equals its destination only once the button has arrived. While there is no
            // panel yet the answer is false.
            return panel && panel->retry.node.x() == panel->retry.dest.x;
        };
        // Waits for whichever comes first and then asks for the screen again, so a timeout and an
        // end without a screen both give false.
        const bool screen =
            session().waitUntil(
                [&] { return findNode<kit::FieldUnlockScreen>(scene()) || buttonsIn(); }, 20s) &&
            findNode<kit::FieldUnlockScreen>(scene());
        if (screen) {
            EXPECT_FALSE(buttonsIn()) << "the buttons wait for the screen";
            closeUnlockScreen();
        }
        // Needed in both cases: after a closed screen the buttons still have to come in, and after
        // a timeout this is the check that fails.
        EXPECT_TRUE(session().waitUntil(buttonsIn, 5s));
        return screen;
    }

    void playWithCrossbarHits(int hits) {
        // The album would open its own screen on the way.
        sql("UPDATE balls_game_000 SET sbloccato = 1 WHERE id = 2");
        enter();
        bounceTimes(hits);
        goal();
    }

    /// Until an unlock screen's back button takes touches, as it starts to come down.
    void awaitUnlockScreen() {
        ASSERT_TRUE(session().waitUntil(
            [&] {
                // Looked up by the base class, so this serves the field's and the album's screen
                // alike.
                auto* screen = findNode<kit::UnlockScreen>(scene());
                return screen && screen->backReady();
            },
            15s));
        session().wait(300ms);
    }

    void closeUnlockScreen() {
        awaitUnlockScreen();
        session().tap({30, 30});
        session().wait(400ms);
    }
};

TEST_F(LevelArcadePoints, AGoalPaysBySpeedAndBandAndTheBestShotIsStoredAtOnce) {
    enter();
    scoreHigh();
    // Stored with the contact, before the goal is settled.
    EXPECT_EQ(game().db.total(data::TotalRow::BestShot), 40);
    awaitBallOut();

    // Two hits stay below the three that would open the album's screen.
    bounceTimes(2);
    ASSERT_EQ(theBall().countTraversa, 2);
    ASSERT_FALSE(theBall().bandSparato);
    // 17 units below the sensor is the first band, where an equally fast shot after two hits
    // brings 240, against the 40 of the plain high one.
    crossLine(body("sensor").node().y() + 17, 500);
    EXPECT_EQ(game().db.total(data::TotalRow::BestShot), 240);
    awaitBallOut();
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 0) << "the goals are stored at the end";
}

TEST_F(LevelArcadePoints, AKickTakesHalfTheFingerWithinItsLimits) {
    enter();
    putBall({150, 150});
    session().wait(engine::kStep);
    // Half of this is (1000, -750), and both parts go past the limit of 600.
    kick({2000, -1500});
    EXPECT_NEAR(ball().velocity().x, 600, 30);
    EXPECT_NEAR(ball().velocity().y, -600, 30);
}

TEST_F(LevelArcadePoints, AFingerPutDownBesideTheBallKicksItAtItsPace) {
    enter();
    session().wait(2s);
    putBall({200, 150});
    // The touch begins 50 units left of the ball and reaches it a step later, so the kick has to
    // take its speed from that one move.
    session().down({150, 150});
    session().wait(engine::kStep);
    session().move({200, 150});
    EXPECT_GT(ball().velocity().x, 500);
}

TEST_F(LevelArcadePoints, TheCountUpPassesTheModesMarkAndTheTotalIsStored) {
    // Two short of the 1000 mark, so that three goals end at 1001 and carry the count across it.
    sql("UPDATE total_goals_game_000 SET num = 998 WHERE id = 1");
    enter();
    // Three slow goals worth 3, 3 and 4 in the first band.
    for (float speed : {80.0F, 80.0F, 100.0F}) {
        crossLine(body("sensor").node().y() + 17, speed);
        awaitBallOut();
    }
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 1001);

    kit::CountUpPanel* panel = findNode<kit::CountUpPanel>(scene());
    ASSERT_NE(panel, nullptr);
    // Keeps each pair of count and mark once, in order, however often the wait looks, so the list
    // below must match every value shown. The mark turns to 10000 only when the count leaves 1000.
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    ASSERT_TRUE(session().waitUntil(
        [&] {
            seen.emplace(panel->totalGoalsType.current(), panel->totalGoalsType.target());
            return panel->retry.node.x() == panel->retry.dest.x;
        },
        15s));
    EXPECT_THAT(seen,
                ElementsAre(Pair(998, 1000), Pair(999, 1000), Pair(1000, 1000), Pair(1001, 10000)));
    EXPECT_EQ(game().db.record(data::RecordRow::ArcadePoints), 10);
    EXPECT_THAT(look(), Played("effetto_crash.caf"));
}

TEST_F(LevelArcadePoints, ThreeCrossbarHitsBeforeAGoalUnlockTheAlbumOnceAndPlayGoesOn) {
    enter();
    // The same hits and goal twice: the second round finds the album already unlocked and must
    // open nothing.
    for (int round = 0; round < 2; ++round) {
        bounceTimes(3);
        scoreHigh();
        if (round == 0) {
            EXPECT_TRUE(game().db.ballAlbumUnlocked(2));
            ASSERT_NE(findNode<kit::BallAlbumUnlockScreen>(scene()), nullptr);
            EXPECT_FALSE(playing());
            closeUnlockScreen();
            ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
            session().wait(300ms);
            // Closing the screen leaves the game paused, so play has to be taken up by a tap.
            resume();
            EXPECT_TRUE(playing());
        } else {
            EXPECT_EQ(findNode<kit::BallAlbumUnlockScreen>(scene()), nullptr);
        }
        awaitBallOut();
    }
}

TEST_F(LevelArcadePoints, TwentyCrossbarHitsInAGameWithAGoalUnlockTheFieldBeforeTheButtons) {
    // Twenty is the lowest count that unlocks the field; the next test stops one short of it.
    playWithCrossbarHits(20);
    EXPECT_TRUE(endsThroughAFieldScreen());
    EXPECT_TRUE(game().db.fieldUnlocked(5));
}

TEST_F(LevelArcadePoints, NineteenDoNot) {
    playWithCrossbarHits(19);
    EXPECT_FALSE(endsThroughAFieldScreen());
    EXPECT_FALSE(game().db.fieldUnlocked(5));
}

TEST_F(LevelArcadePoints, AnErrorBallSettledDuringAPauseEndsTheGameOnceAtResume) {
    enter();
    leave();
    // With no goal yet the second ball is an error ball; untouched, it costs an error too.
    ASSERT_TRUE(theBall().band_err);
    leave();
    ASSERT_FALSE(theBall().band_err);
    // Two errors are spent by now and the game still runs. Goals follow until the next error ball
    // comes, with ten as a ceiling.
    int goals = 0;
    while (!theBall().band_err && goals < 10) {
        goal();
        ++goals;
    }
    ASSERT_TRUE(theBall().band_err);

    scoreHigh();
    // The pause falls between the contact and the settling of the goal, so the end it causes has
    // to wait for resume.
    pause();
    EXPECT_FALSE(playing());
    resume();
    ASSERT_TRUE(soon(ShowsImage("ambience/arcade_title.png")));
    session().wait(3s);
    // An error ball that is let in is no goal, so the total holds only those counted in the loop.
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), goals);
    const auto whistles = std::ranges::count(look().sounds, std::string("fischio_finale.caf"));
    EXPECT_EQ(whistles, 1);
}

TEST_F(LevelArcadePoints, AnEndThatCannotBeStoredSaysSoAndStillOffersTheWayOut) {
    enter();
    // This goal would make both the record and the total more than zero, so the two zeros below
    // show that neither was kept.
    goal();
    refuse("UPDATE ON total_goals_game_000");
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    ASSERT_TRUE(soon(ShowsDialog("Error")));
    EXPECT_EQ(look().dialog->message, "Your progress could not be saved.");
    session().answer("OK");
    EXPECT_EQ(game().db.record(data::RecordRow::ArcadePoints), 0) << "all or nothing";
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 0);
    ASSERT_TRUE(session().waitUntil(
        [&] {
            kit::CountUpPanel* panel = findNode<kit::CountUpPanel>(scene());
            return panel && panel->retry.node.x() == panel->retry.dest.x;
        },
        15s));
}

TEST_F(LevelArcadePoints, OnlyAGoalOfAnimOneBulgesItsNet) {
    for (const auto& [anim, bulges] : {std::pair{0, false}, {1, true}, {2, false}}) {
        quit();
        sql("UPDATE ambientation_in_use_000 SET anim = " + std::to_string(anim) + " WHERE id = 1");
        enter();
        look();
        goal();
        // Value turns the matcher into a plain bool, so one line covers the silent cases and the
        // sounding one.
        EXPECT_EQ(Value(look().sounds, Contains("rete.caf")), bulges) << "anim " << anim;
    }
}

class LevelArcadePointsOnATablet : public LevelArcadePoints {
protected:
    LevelArcadePointsOnATablet() {
        options.device = "iPad";
        options.size = {1024, 768};
    }
};

TEST_F(LevelArcadePointsOnATablet, TheRecordBadgeClearsTheScoreAndTheButtons) {
    enter();
    // Faster goals pay more, so six at 1500 make for a wide score, the harder case for the badge
    // beside it.
    for (int goal = 0; goal < 6; ++goal) this->goal(1500);
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    kit::CountUpPanel* panel = findNode<kit::CountUpPanel>(scene());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        session().waitUntil([&] { return panel->retry.node.x() == panel->retry.dest.x; }, 15s));
    const engine::Box badge = panel->rec_ok.node.screenBox();
    const engine::Box score = panel->goalsBorder.goals->screenBox();
    EXPECT_GT(badge.left, score.right);
    EXPECT_LT(badge.right, panel->menu.node.screenBox().left);
}

TEST_F(LevelArcadePointsOnATablet, TheAlbumsBannerStaysWithinItsBandClearOfTheBalls) {
    enter();
    bounceTimes(3);
    scoreHigh();
    awaitUnlockScreen();
    const playtest::Look seen = look();
    const engine::Box banner = seen.image("ambience/unblocked.png").value().box;
    const engine::Box band = seen.image("ambience/black2.png").value().box;
    EXPECT_GE(banner.left, band.left);
    EXPECT_LE(banner.right, band.right);
    for (const auto& image : seen.images) {
        if (image.name.starts_with("ambience/ball_") && image.name != "ambience/ball_om.png") {
            // The balls turn, so their boxes are larger than they are.
            const engine::Vec2 centre = image.box.centre();
            // Clamping the centre to the banner's edges gives the banner's nearest point. For a
            // centre 40 units to the right at the same height that is a point on the right edge,
            // 40 away, which passes.
            const engine::Vec2 nearest{std::clamp(centre.x, banner.left, banner.right),
                                       std::clamp(centre.y, banner.top, banner.bottom)};
            EXPECT_GT((centre - nearest).length(), 30) << image.name;
        }
    }
}

TEST_F(LevelArcadePoints, ItsReplayComesBackByItself) {
    enter();
    pause();
    session().tap({kW / 2 - 75, kH / 2 + 25});
    ASSERT_TRUE(soon(InScene("level_arcade_points_retry")));
    ASSERT_TRUE(soon(InScene("level_arcade_points"), 1s));
}

}  // namespace
}  // namespace scenes
