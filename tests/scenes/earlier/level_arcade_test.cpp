/*
 * Plays the arcade mode through a simulated session: taps, kicks and waits go in, and the checks
 * read the screen, the sounds and the database. The fixture's helpers follow the course of a game:
 * kick off, miss balls until play ends, wait for the end panel's buttons, then pass through the
 * retry scene into the next game. A game's history row is there once the game has ended, so tests
 * reach the end panel before they read it. Some tests also set members of the live ball or scene,
 * to fix what would otherwise vary from run to run.
 */
#include "kit/level/ball.hpp"
#include "kit/panel.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class LevelArcade : public KickingTest {
protected:
    void enterAndKickOff() {
        session().enter("level_arcade");
        // By default a failed ASSERT in a helper returns from the helper alone, so the calling
        // test runs on and may report further failures that follow from this one.
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    /// From the end panel, through the retry scene, into the next game.
    void retryAndKickOff() {
        session().tapImage("tasto_retry.png");
        ASSERT_TRUE(soon(InScene("level_arcade_retry")));
        session().tap({kW - 22, 22});
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    // The cast is unchecked: the node behind ball() has to be a kit::Ball.
    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }

    /// Kicks away every ball, error balls too, until the game is over.
    int missToTheEnd() {
        int balls = 0;
        // The cap of 12 keeps a game that never ends from hanging the test. Callers compare the
        // returned count with a lower bound, so reaching the cap shows up as a failure.
        for (; playing() && balls < 12; ++balls) miss();
        return balls;
    }

    /// Rolls the ball over the line, low, at a little more than 500 units a second.
    void scoreLow() { crossLine(body("sensor").node().y() + 30, 517); }

    /// They answer once they have come in.
    void awaitEndButtons() {
        ASSERT_TRUE(soon(ShowsText("Arcade Level")));
        ASSERT_TRUE(soon(ShowsImage("tasto_retry.png")));
        session().wait(300ms);
    }

    std::vector<data::HistoryRow> history() { return game().db.arcadeHistory(); }

    ArcadeLivesGame& arcade() { return session().scene<ArcadeLivesGame>(); }

    /// The veil at the bottom of the pause panel, which lies on the panel's plate.
    float veil() {
        for (const auto& child : arcade().children()) {
            const auto* panel = dynamic_cast<const engine::Group*>(child.get());
            // The panel is known by its build, not by a name: a group whose first child is a
            // rectangle and whose second is a BackColorPanel. The size test comes first because
            // the casts read children 0 and 1.
            if (panel && panel->children().size() > 1 &&
                dynamic_cast<const engine::Rect*>(panel->children()[0].get()) &&
                dynamic_cast<const kit::BackColorPanel*>(panel->children()[1].get())) {
                return panel->children()[0]->alpha();
            }
        }
        ADD_FAILURE() << "no pause panel";
        // No alpha is negative, so the caller's comparison with 0.2 or 0 fails as well.
        return -1;
    }

    float bandX() { return session().glance().image("mid.png").value().box.centre().x; }
};

TEST_F(LevelArcade, AFreshGameStartsHighAndBecomesTheNextRecord) {
    enterAndKickOff();
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 12000"), ShowsText("Goals: 3000"),
                              ShowsText("Record: 0")));
    // Three missed ordinary balls end a game, so six leaves room for three error balls among them.
    EXPECT_LE(missToTheEnd(), 6);
    awaitEndButtons();
    EXPECT_THAT(look(), AllOf(ShowsText("Arcade Level"), Played("fischio_finale.caf")));

    const auto rows = history();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].level_type, 1);
    EXPECT_EQ(rows[0].points, 12000);
    EXPECT_EQ(rows[0].goals, 3000);
    EXPECT_GE(rows[0].id, 5);
    // The 3000 goals a game starts with go into the total, though no ball was scored here.
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 3000);

    retryAndKickOff();
    EXPECT_THAT(look(), ShowsText("Record: 12000"));
}

TEST_F(LevelArcade, TheKeptGamesGiveTheRecordAndTheirCrossbarHitsToTheConsole) {
    // The record is the higher of the two, 12900, while the hits are summed: 4 + 2 = 6 posts and 1
    // + 0 = 1 error post.
    sql("INSERT INTO scores_of_game_000 (id, day, level_type, points, goals, posts, error_posts) "
        "VALUES (5, 1, 1, 12500, 3010, 4, 1), (6, 2, 1, 12900, 3012, 2, 0)");
    // Capturing has to begin before the scene is entered, since the line is printed on the way in.
    // That is why this test does not use enterAndKickOff().
    testing::internal::CaptureStderr();
    session().enter("level_arcade");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("6 posts, 1 error posts"));
    kickOff();
    session().wait(300ms);
    EXPECT_THAT(look(), ShowsText("Record: 12900"));
}

TEST_F(LevelArcade, AKeptGameWhosePointsAreNoNumberIsNoRecord) {
    // Row 5 holds text where a number belongs. Row 6 holds a number above 2147483647, so it would
    // not survive being read into 32 bits.
    sql("INSERT INTO scores_of_game_000 (id, day, level_type, points, goals, posts, error_posts) "
        "VALUES (5, 1, 1, 'lots', 3010, 4, 1), (6, 2, 1, 3000000200, 3012, 2, 0)");
    enterAndKickOff();
    EXPECT_THAT(look(), ShowsText("Record: 3000000200"));
    // With row 6 gone, the text row is the only kept game, and it counts as no record.
    sql("DELETE FROM scores_of_game_000 WHERE id = 6");
    enterAndKickOff();
    EXPECT_THAT(look(), ShowsText("Record: 0"));
    missToTheEnd();
    awaitEndButtons();
    retryAndKickOff();
    EXPECT_THAT(look(), ShowsText("Record: 12000")) << "the next real game is the record";
}

TEST_F(LevelArcade, AClosedUnlockScreenLeadsBackToThePausePanelOrToTheWayOut) {
    enterAndKickOff();
    // Stops play without bringing up the panel's buttons, the state from which fineSbloc() has to
    // find its way back.
    arcade().pausaGame(false);
    session().wait(400ms);
    ASSERT_FALSE(playing());
    EXPECT_THAT(look(),
                AllOf(Not(ShowsImage("tasto_resume.png")), Not(ShowsImage("tasto_pausa.png"))));
    arcade().fineSbloc();
    session().wait(400ms);
    EXPECT_NEAR(veil(), 0.2, 0.01);
    session().tapImage("tasto_resume.png");
    session().wait(400ms);
    EXPECT_TRUE(playing());
    EXPECT_EQ(veil(), 0) << "it would stay over play";

    EXPECT_LE(missToTheEnd(), 6);
    awaitEndButtons();
    const float band = bandX();
    // This flag decides where fineSbloc() leads. Above, the call brought in the pause panel; with
    // the flag set, it moves the end band 100 units to the left and leaves retry working.
    arcade().fineBandTran = true;
    arcade().fineSbloc();
    session().wait(300ms);
    EXPECT_FLOAT_EQ(bandX(), band - 100);
    session().tapImage("tasto_retry.png");
    ASSERT_TRUE(soon(InScene("level_arcade_retry")));
}

TEST_F(LevelArcade, AGoalPaysForItsSpeedHeightAndCrossbarHits) {
    enterAndKickOff();
    scoreLow();
    awaitBallOut();
    // 500 units a second, below the first band.
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 12020"), ShowsText("Goals: 3001")));

    putBall({200, 150});
    session().wait(engine::kStep);
    kick({600, -300});
    session().wait(100ms);
    bounceOffCrossbar();
    bounceOffCrossbar();
    // These are asserted because the sum below rests on exactly two hits. The goal adds 12260 -
    // 12020 = 240, which is 3 * 4 = 12 times the 20 points of the first goal.
    ASSERT_EQ(theBall().countTraversa, 2);
    ASSERT_FALSE(theBall().bandSparato);
    scoreLow();
    awaitBallOut();
    // Three times the speed, and in off the bar counts as the fourth band.
    EXPECT_THAT(look(), ShowsText("Points: 12260"));
}

TEST_F(LevelArcade, AGoalIsSettledOnItsOwnBallEvenWhenTheBallLeavesAtOnce) {
    enterAndKickOff();
    scoreLow();
    // Through the net and off the screen before the goal has counted.
    putBall({kW + 200, 100}, {400, 0});
    // 100 ms after the crossing the goal is still uncounted; by 500 ms it has been added, although
    // its ball has long left the screen.
    session().wait(100ms);
    EXPECT_THAT(look(), ShowsText("Goals: 3000"));
    session().wait(400ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Goals: 3001"), ShowsText("Points: 12020")));
    EXPECT_FALSE(theBall().sensor_band);
    EXPECT_EQ(game().db.arcadeHistory().size(), 0U);
    for (int life = 0; life < 3; ++life) {
        // A ball may come in as an error ball, so the mark is cleared to make sure that each of
        // the three misses costs a life.
        theBall().band_err = false;
        miss();
    }
    awaitEndButtons();
    EXPECT_EQ(history().at(0).goals, 3001);
}

TEST_F(LevelArcade, AnErrorBallScoredDuringThePauseEndsTheGameOnceAtResume) {
    enterAndKickOff();
    for (int life = 0; life < 2; ++life) {
        theBall().band_err = false;
        miss();
    }
    ASSERT_TRUE(playing());
    // Two lives are gone. Making the third ball an error ball and scoring it ends the game without
    // adding a goal.
    theBall().band_err = true;
    scoreLow();
    // Pressed with no wait after the crossing, so the goal is still unsettled when play stops and
    // has to be settled after the resume.
    session().tapImage("tasto_pausa.png");
    session().wait(600ms);
    ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
    session().wait(400ms);
    session().tapImage("tasto_resume.png");
    awaitEndButtons();
    EXPECT_FALSE(playing());
    EXPECT_EQ(history().size(), 1U);
    // An end stored twice would show as two history rows, and as 6000 here if it were added again.
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 3000);
}

TEST_F(LevelArcade, OnePanelPressLeavesOnce) {
    enterAndKickOff();
    session().tapImage("tasto_pausa.png");
    session().wait(500ms);
    session().tapImage("tasto_menu.png");
    // Follows the menu press with no wait. The second spent in the menu afterwards would reveal a
    // retry that took effect late.
    session().tapImage("tasto_retry.png");
    ASSERT_TRUE(soon(InScene("menu")));
    session().wait(1s);
    EXPECT_THAT(look(), InScene("menu"));
}

TEST_F(LevelArcade, AStoredThemeThatNamesNoAmbienceIsPlayedAsTheFirst) {
    for (const char* value : {"0", "99", "'grass'", "NULL"}) {
        SCOPED_TRACE(value);
        // The value is pasted in as SQL, so 'grass' carries its own quotes and NULL is the real
        // null.
        sql(std::string("UPDATE ambientation_in_use_000 SET background = ") + value);
        session().enter("level_arcade_retry");
        session().tap({kW - 22, 22});
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        EXPECT_THAT(look(), AllOf(ShowsImage("background_1.png"), ShowsImage("campo_1.png")));
    }
}

// Shared edges count as inside. The vertical axis grows downwards, so bottom is the larger value.
bool inside(const engine::Box& box, const engine::Box& room) {
    return box.left >= room.left && box.right <= room.right && box.top >= room.top &&
           box.bottom <= room.bottom;
}

TEST_F(LevelArcade, ItsWordsClearTheBallAndStayApartInsideTheEndPanelOnEveryLayout) {
    for (const auto& [device, size] : {std::pair{"iPhone", engine::Size{1136, 640}},
                                       {"iPhone", {960, 640}},
                                       {"iPad", {1024, 768}}}) {
        SCOPED_TRACE(size.width);
        // Device and size are set after quit() and before the next session() call, so that the new
        // game comes up with them.
        quit();
        options.device = device;
        options.size = size;
        // A new record each time, so that its stamp lands.
        sql("DELETE FROM scores_of_game_000 WHERE id > 4");
        session().enter("level_arcade");
        session().wait(300ms);
        const playtest::Look entry = session().glance();
        const engine::Box screen{0, 0, entry.screen.width, entry.screen.height};
        const engine::Box message =
            entry.text("Tap on your screen when you are ready to START").value().box;
        // Half of 45 is 22.5, so this is the top edge of a 45-unit ring around the ball's centre.
        // The message has to end at or above it.
        const float ringTop = entry.image("ball_1.png").value().box.centre().y - 45.0F / 2;
        EXPECT_TRUE(inside(message, screen));
        EXPECT_LE(message.bottom, ringTop);
        EXPECT_NEAR(message.centre().x, screen.centre().x, 0.5);

        kickOff();
        missToTheEnd();
        awaitEndButtons();
        const playtest::Look end = session().glance();
        // The plate's middle, within its 15-unit border.
        const engine::Box panel = end.image("mid.png").value().box.grown(15);
        ASSERT_TRUE(end.text("NEW RECORD"));
        for (auto text = end.texts.begin(); text != end.texts.end(); ++text) {
            EXPECT_TRUE(inside(text->box, panel)) << text->name;
            // Comparing with the earlier texts alone checks each pair once. Shrinking one box by a
            // unit lets neighbours touch without counting as an overlap.
            for (auto other = end.texts.begin(); other != text; ++other) {
                EXPECT_FALSE(text->box.grown(-1).overlaps(other->box))
                    << text->name << " and " << other->name;
            }
            for (const char* button : {"tasto_menu.png", "tasto_retry.png"}) {
                EXPECT_FALSE(text->box.overlaps(end.image(button).value().box)) << text->name;
            }
        }
    }
}

TEST_F(LevelArcade, TheReplayButtonStartsOneNewGame) {
    session().enter("level_arcade_retry");
    EXPECT_THAT(look(), ShowsImage("background.png"));
    session().tap({kW - 22, 22});
    // The second tap comes before the scene has had time to change. Had it started another game,
    // the scene would not be settled at the START message a second later.
    session().tap({kW - 22, 22});
    ASSERT_TRUE(soon(InScene("level_arcade")));
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(InScene("level_arcade"), ShowsText(HasSubstr("START"))));
}

}  // namespace
}  // namespace scenes
