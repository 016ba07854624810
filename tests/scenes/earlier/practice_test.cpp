/*
 * Plays the practice pitches through a session and checks what the player sees. The Practice tests
 * enter a scene by name, kick off, then place the ball with a chosen speed so that a goal or a
 * miss comes out exactly, and read the points, texts and pictures from the look. LevelEndPanel
 * plays a level of one ball and checks the layout of the panel that closes it. The last two tests
 * call the rules for the objectives and for the crossed balls directly, without a session.
 */
#include "kit/level/ball.hpp"
#include "scenes/earlier/practice/level_run.hpp"
#include "scenes/earlier/practice/practice_rules.hpp"
#include "tests/support/kicking_test.hpp"
#include "tests/support/screen_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class Practice : public KickingTest {
protected:
    // The start text must be up before the kick-off. A failed assertion in here leaves only this
    // helper, and the calling test runs on.
    void enterAndKickOff(const std::string& scene, const playtest::LoadingFields& fields = {}) {
        session().enter(scene, fields);
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    // The cast checks nothing: the body that ball() finds must belong to a kit::Ball.
    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }

    /// Sends the ball over the goal line low and waits for the next one.
    void scoreLow(float speed) {
        // This low a goal pays one point for 25 units of speed: 500 gives 20 and 250 gives 10.
        crossLine(body("sensor").node().y() + 30, speed);
        awaitBallOut();
        session().wait(100ms);
    }

    /// A goal worth exactly this much: at the third height band when that divides it, else at
    /// the second.
    void scoreWorth(int points, bool held = false) {
        // Only a kick frees a held ball.
        if (held) kickUp();
        // The band multiplies one point per 25 units of speed. 120 divides by 3, so it takes band
        // 3 at 25 * 40 + 10 = 1010; 80 does not, so it takes band 2, also at 1010. The points must
        // divide by 2 or 3: 25 would be cut to 12 * 2 = 24.
        const int band = points % 3 == 0 ? 3 : 2;
        const float y = band == 3 ? 222 : 240;
        // A little over, so that the air's drag cannot take it under.
        const float speed = 25 * static_cast<float>(points / band) + 10;
        // One step later it reaches into the goal line, and not yet the net behind it.
        const float left = body("sensor").node().box().left;
        // At 1010 a step of a sixtieth of a second covers 16.8 units, so the ball's front starts
        // 13.8 short of the sensor's left edge and ends 3 past it.
        putBall({left - kit::Ball::kRadius + 3 - speed / 60, y}, {speed, 0});
        session().wait(50ms);
        awaitBallOut();
        session().wait(300ms);
    }

    // Finds the wall or the glove bar, whose bodies carry no name. The physics world still owns
    // what the pointers lead to, so they must not be kept past a change of scene.
    std::vector<engine::Body*> namelessBodies() {
        std::vector<engine::Body*> found;
        for (const auto& body : session().runtime().physics().bodies()) {
            if (body->myName().empty()) found.push_back(body.get());
        }
        return found;
    }

    void pause() {
        session().tapImage("tasto_pausa.png");
        session().wait(600ms);
    }
};

TEST_F(Practice, NormalAndErrorBallsTakeTurnsAndOnlyNormalOnesScore) {
    enterAndKickOff("introduction");
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 0"), ShowsText("Best Shot: 0")));
    ASSERT_FALSE(theBall().band_err);

    // Low, at a little over 500 units a second.
    scoreLow(500);
    ASSERT_TRUE(theBall().band_err);
    EXPECT_THAT(look(),
                AllOf(Played("fischio.caf"), ShowsText("Points: 20"), ShowsText("Best Shot: 20")));

    // The same shot from an error ball leaves both figures as they were.
    scoreLow(500);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 20"), ShowsText("Best Shot: 20")));
    EXPECT_FALSE(theBall().band_err);

    // Worth 10: the points rise to 30, while the best shot stays at the earlier 20.
    scoreLow(250);
    EXPECT_THAT(look(),
                AllOf(ShowsText("Points: 30"), ShowsText("Best Shot: 20"), ShowsText("Record: 0")));
}

// One and a half times the finger's velocity over its last step, each axis held within 1500, and
// half of that: a stroke of 200 units a second sends the ball off at 150.
TEST_F(Practice, AKickTakesHalfOfOneAndAHalfTimesTheFingersVelocity) {
    struct Case {
        Vec2 stride;
        engine::Millis over;
        Vec2 ball;
    };
    // The fourth case reaches the limit: 60 units in 50 ms are 1200 a second, times one and a half
    // 1800, held at 1500, and half of that is 750. In the last, 2 and -1 in one millisecond are
    // 2000 and -1000 a second, which both end at the limit.
    const std::vector<Case> cases{
        {{10, 0}, 50ms, {150, 0}},
        {{4, -12}, 50ms, {60, -180}},
        {{-30, 45}, 50ms, {-450, 675}},
        {{60, 0}, 50ms, {750, 0}},
        // At the same instant as the finger went down: counted as one millisecond.
        {{2, -1}, 0ms, {750, -750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stride.x << ", " << c.stride.y);
        // Entering again for each case brings a ball that has not been kicked yet.
        enterAndKickOff("introduction");
        // At rest on the pitch.
        session().wait(2s);
        const Vec2 onBall = ballPlace();
        // The finger goes down one stride short of the ball and moves once, so its last step is
        // the whole stride. The velocity is read before the finger lifts.
        session().down(onBall - c.stride);
        session().wait(c.over);
        session().move(onBall);
        ASSERT_TRUE(theBall().bandSparato);
        EXPECT_NEAR(ball().velocity().x, c.ball.x, 0.5F);
        EXPECT_NEAR(ball().velocity().y, c.ball.y, 0.5F);
        session().up(onBall);
    }
}

// The second ball is an error ball and the third is worth 10, so a sum would read 30 where the
// best shot reads 20.
TEST_F(Practice, TheVariantsShowTheBestShotAlone) {
    enterAndKickOff("introduction2");
    scoreLow(500);
    scoreLow(500);
    scoreLow(250);
    EXPECT_THAT(look(), ShowsText("Best Shot: 20"));
}

// Heights grow downwards, so a smaller top is a higher wall: the second stands 15 above the first,
// the third 40 above it.
TEST_F(Practice, TheWallStandsHigherOnEachVariant) {
    std::vector<float> tops;
    for (const char* scene : {"introduction", "introduction2", "introduction3"}) {
        session().enter(scene);
        session().wait(300ms);
        for (const auto& body : session().runtime().physics().bodies()) {
            if (body->myName().empty()) tops.push_back(body->node().box().top);
        }
    }
    // One nameless body is expected in each scene; a second one in some scene would shift the
    // places compared below.
    ASSERT_EQ(tops.size(), 3U);
    EXPECT_FLOAT_EQ(tops[0] - tops[1], 15);
    EXPECT_FLOAT_EQ(tops[0] - tops[2], 40);
}

TEST_F(Practice, RetryPassesThroughTheChangeOfSceneToOneArcadeGame) {
    enterAndKickOff("introduction");
    pause();
    session().tapImage("tasto_retry.png");
    // Pressed right after retry: the first choice must hold, and the way must not turn to the
    // menu.
    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("cambiaScena")));
    ASSERT_TRUE(soon(InScene("level_arcade_retry")));
    session().tap({kW - 22, 22});
    ASSERT_TRUE(soon(InScene("level_arcade")));
    // A further second shows that the tap during the passage has not set off another change of
    // scene.
    session().wait(1s);
    EXPECT_THAT(look(), InScene("level_arcade"));
}

TEST_F(Practice, ABallThatLeftOverTheTopIsNeverReplaced) {
    enterAndKickOff("introduction");
    // Three screens above the top and still rising, so gravity cannot bring it back into view
    // within the 200 ms.
    putBall({200, -3 * kH}, {0, -10});
    session().wait(200ms);
    EXPECT_LT(ballPlace().y, -kH);
    EXPECT_THAT(look(), ShowsImage("freccia_palla.png"));
    // The pause still works without a ball in sight, so the player has a way out.
    pause();
    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("menu")));
}

TEST_F(Practice, TheRestingAndCrossedBallPitchesKeepTheBestShot) {
    for (const char* scene : {"saopaolo", "training"}) {
        SCOPED_TRACE(scene);
        enterAndKickOff(scene);
        EXPECT_THAT(look(), ShowsText("Best Shot: 0"));
        std::vector<std::string> shown;
        // 80 comes after 120 to show that a weaker goal leaves the best shot alone, and 150 that a
        // stronger one replaces it.
        for (const int points : {120, 80, 150}) {
            // In the crossed-ball pitch every other ball is an error ball, which scores nothing.
            const bool held = scene == std::string("saopaolo");
            // Uses up an error ball with a goal that scores nothing, so that the goal that counts
            // falls to a normal ball.
            if (theBall().band_err) scoreWorth(10, held);
            scoreWorth(points, held);
            for (const auto& text : look().texts) {
                if (text.name.starts_with("Best Shot")) shown.push_back(text.name);
            }
        }
        EXPECT_THAT(shown, ElementsAre("Best Shot: 120", "Best Shot: 120", "Best Shot: 150"));
    }
}

TEST_F(Practice, AHeldBallDropsStraightAndWaitsForAFingerThatMoves) {
    enterAndKickOff("saopaolo");
    EXPECT_FALSE(theBall().band_err);
    // Pushed sideways, it goes for one step and then drops straight.
    putBall({ballPlace().x, 150}, {300, 0});
    session().wait(engine::kStep);
    const float x = ballPlace().x;
    session().wait(500ms);
    EXPECT_FLOAT_EQ(ballPlace().x, x);

    const Vec2 onBall = ballPlace();
    session().down(onBall);
    // A move to the same place has no velocity and must not count as a kick; the next one, 10 to
    // the right, must.
    session().move(onBall);
    EXPECT_FALSE(theBall().bandSparato);
    session().move(onBall + Vec2{10, 0});
    EXPECT_TRUE(theBall().bandSparato);
    session().up(onBall + Vec2{10, 0});
}

TEST_F(Practice, TheGloveBarComesWithALevelThatHasAGlove) {
    // Level 5 has no glove and level 14 has one, so the only nameless body on this pitch is the
    // bar.
    session().enter("saopaolo", {.id = 5});
    session().wait(100ms);
    EXPECT_THAT(namelessBodies(), IsEmpty());

    session().enter("saopaolo", {.id = 14});
    session().wait(100ms);
    ASSERT_EQ(namelessBodies().size(), 1U);
    engine::Node& bar = namelessBodies().front()->node();
    EXPECT_FLOAT_EQ(bar.height(), 95.0F / 4);
    const float top = bar.y();
    kickOff();
    // Heights grow downwards, so the lowest point is the largest y. The bar starts at the upper
    // end of its way: it sinks by 95 * 3 / 4 = 71.25 and comes back, but never rises beyond its
    // start.
    float lowest = top;
    float highest = top;
    // Six seconds, watched step by step so that neither turning point is missed.
    for (int step = 0; step < 6 * 60; ++step) {
        session().wait(engine::kStep);
        lowest = std::max(lowest, bar.y());
        highest = std::min(highest, bar.y());
    }
    // Three quarters of the goal's height each way, turning a step past each end.
    EXPECT_NEAR(lowest - top, 95.0F * 3 / 4, 1.5F);
    EXPECT_NEAR(highest, top, 1.5F);
}

TEST_F(Practice, CrossedBallsComeInTheThemeOfTheBlackboard) {
    enterAndKickOff("training", {.tema = 3});
    EXPECT_THAT(look(), AllOf(ShowsImage("background_3.png"), ShowsImage("ball_3.png")));
    for (int ball = 0; ball < 4; ++ball) {
        miss();
        const Vec2 place = ballPlace();
        // A new ball starts outside the screen, past the right edge or above the top.
        EXPECT_TRUE(place.x > kW || place.y < 0) << place.x << ", " << place.y;
        // The leftmost place a crossed ball comes from is the width divided by 2.5, as the
        // CrossedBall test shows; the 10 is slack.
        EXPECT_GE(place.x, kW / 2.5F - 10);
    }
}

TEST_F(Practice, ALevelOfSecondsRunsItsClockAndEndsWhenABallLeavesAtNought) {
    // Read before play, to show at the end that this game has left the stored level as it was.
    const auto stored = game().db.get_livello(5);
    enterAndKickOff("riodejaneiro", {.id = 5});
    EXPECT_THAT(look(), AllOf(ShowsText("00:30"), ShowsText("Record: 0"), ShowsText("Points: 0")));
    session().wait(1s);
    EXPECT_THAT(look(), ShowsText("00:29"));

    scoreWorth(120);
    pause();
    // These five seconds must not count: the clock reads 00:28 after the pause, where a running
    // one would be near 00:23.
    session().wait(5s);
    session().tapImage("tasto_resume.png");
    session().wait(500ms);
    EXPECT_THAT(look(), AllOf(ShowsText("00:28"), ShowsText("Points: 120")));

    // At nought a ball resting on the pitch keeps the game going.
    session().wait(30s);
    EXPECT_THAT(look(), ShowsText("00:00"));
    EXPECT_TRUE(playing());
    // The miss takes the last ball off the pitch, and only then does play stop.
    miss();
    EXPECT_FALSE(playing());
    session().wait(2500ms);
    EXPECT_THAT(look(), AllOf(ShowsText(stored->nome), ShowsText("Reach atleast 600 points"),
                              ShowsText("Best shot > 150"), ShowsText("Hit 3 posts")));
    EXPECT_EQ(game().db.get_livello(5), stored);

    session().tapImage("tasto_retry.png");
    ASSERT_TRUE(soon(InScene("cambiaScena")));
    ASSERT_TRUE(soon(InScene("riodejaneiro")));
    EXPECT_THAT(look(), ShowsText(HasSubstr("ready to START")));
}

TEST_F(Practice, TheCountdownsWhistleIsTheLargerAndTheFinalOneLeavesByTheLeft) {
    session().enter("riodejaneiro", {.id = 5});
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    // Tapped here and not through kickOff(), so that the wait below counts from the tap and meets
    // the countdown's whistle.
    session().tap({100, 100});
    session().wait(3100ms);
    const auto blown = session().glance().image("fischietto.png");
    ASSERT_TRUE(blown);
    EXPECT_FLOAT_EQ(blown->box.width(), 200);
    EXPECT_FLOAT_EQ(blown->box.height(), 140);

    // Outlasts the 30 seconds of the level, so that the next ball lost ends it.
    session().wait(31s);
    miss();
    // Gathers the whistle's box at each step where it shows: it must start in the middle of the
    // screen and be last seen in the left quarter.
    std::vector<engine::Box> seen;
    for (int step = 0; step < 150; ++step) {
        session().wait(engine::kStep);
        if (const auto whistle = session().glance().image("fischietto.png")) {
            seen.push_back(whistle->box);
        }
    }
    // Stops the test here if no whistle came, since front() and back() need at least one box.
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.front().centre().x, kW / 2);
    // It keeps its shape as it goes.
    EXPECT_LT(seen.back().centre().x, kW / 4);
    EXPECT_NEAR(seen.back().width() / seen.back().height(), 150.0F / 105, 0.01F);
}

TEST_F(Practice, ALevelOfBallsEndsAtItsLastBall) {
    // The seeded level of no limit type plays as one of 20 balls.
    enterAndKickOff("riodejaneiro", {.id = 48});
    // Nineteen misses leave the level running; the twentieth ends it.
    for (int ball = 1; ball < 20; ++ball) {
        miss();
        ASSERT_TRUE(playing()) << ball;
    }
    miss();
    EXPECT_FALSE(playing());
}

TEST_F(Practice, ALevelOfErrorsCountsOnlyNormalBallsThatMissTheGoal) {
    // Taken from the stored level, so the test follows the limit if the seeded data changes.
    const int limit = game().db.get_livello(7)->limit;
    enterAndKickOff("riodejaneiro", {.id = 7});
    // A goal by a normal ball is no error, so the count below still starts from nought.
    scoreWorth(120);
    ASSERT_TRUE(theBall().band_err);
    // Error balls come again whenever the errors reach a multiple of the period.
    for (int errors = 0; errors < limit - 1;) {
        // Read before the miss, because afterwards another ball is in play. Only a normal ball
        // moves the count on, so the loop stops one error short of the limit.
        const bool errorBall = theBall().band_err;
        miss();
        ASSERT_TRUE(playing()) << errors;
        if (!errorBall) ++errors;
    }
    // Clears away an error ball, so that the miss after it is a normal ball's and reaches the
    // limit.
    if (theBall().band_err) miss();
    miss();
    EXPECT_FALSE(playing());
}

TEST_F(Practice, AnErrorBallSettledDuringThePauseCanEndTheLevelOnResuming) {
    const int limit = game().db.get_livello(7)->limit;
    enterAndKickOff("riodejaneiro", {.id = 7});
    for (int errors = 0; errors < limit - 1;) {
        const bool errorBall = theBall().band_err;
        miss();
        if (!errorBall) ++errors;
    }
    // Whether an error ball comes now depends on the period drawn.
    theBall().band_err = true;
    // Straight into the goal: with one error left, an error ball that goes in ends the level,
    // while one that misses would not count.
    putBall({body("sensor").node().x() - 20, 260}, {505, 0});
    session().wait(100ms);
    session().tapImage("tasto_pausa.png");
    session().wait(600ms);
    session().tapImage("tasto_resume.png");
    // Before the ball could have left the screen.
    session().wait(200ms);
    EXPECT_FALSE(playing());
    session().wait(2500ms);
    EXPECT_THAT(look(), ShowsText("Hit 3 posts"));
}

TEST_F(Practice, ALevelThatIsNotThereLeadsToTheMenu) {
    session().enter("riodejaneiro", {.id = 9999});
    ASSERT_TRUE(soon(InScene("menu")));
}

TEST_F(Practice, ALevelBeyondWhatItsClockShowsIsReportedAndLeadsToTheMenu) {
    // Changed before the scene is entered. A million seconds are 16666 minutes, and the clock's
    // texts give the minutes two digits.
    sql("UPDATE livelli SET lim = 1000000 WHERE id = 5");
    session().enter("riodejaneiro", {.id = 5});
    ASSERT_THAT(look(), ShowsDialog("Error"));
    session().answer("OK");
    EXPECT_TRUE(soon(InScene("menu")));
}

TEST_F(Practice, AListedThemeThatTheGameHasNotIsPlayedAsTheFirst) {
    // The list now offers number 99, so the scene finds the theme listed but has no pictures for
    // it, and takes those of theme 1.
    sql("UPDATE temi SET num = 99 WHERE id = 2");
    enterAndKickOff("training", {.tema = 99});
    EXPECT_THAT(look(), AllOf(ShowsImage("background_1.png"), ShowsImage("campo_1.png")));
}

class LevelEndPanel : public ScreenTest {
protected:
    /// A level of one ball, missed.
    playtest::Look playToTheEnd() {
        // The waits cover the countdown, then the ball's way out and the panel's arrival. The
        // flick runs leftwards through the ball, away from the goal.
        session().enter("riodejaneiro", {.id = 175});
        session().wait(300ms);
        session().tap({100, 100});
        session().wait(4s);
        const Vec2 ball = look().body("ball").value().position;
        session().flick(ball + Vec2{30, 0}, ball - Vec2{20, 0}, 50ms);
        session().wait(6s);
        return look();
    }

    // Two opposite corners are enough, since the boxes stand upright.
    static bool within(const engine::Box& outer, const engine::Box& inner) {
        return outer.contains({inner.left, inner.top}) &&
               outer.contains({inner.right, inner.bottom});
    }

    /// A cell's value stands nearer its label than their lines' boxes; the letters stay apart.
    static std::vector<playtest::Seen> withoutCellValues(std::vector<playtest::Seen> texts) {
        // Drops a text centred 14 below another, within 1 each way. The search runs over the whole
        // list, so a label is found even where it comes later.
        const auto underALabel = [&](const playtest::Seen& value) {
            return std::ranges::any_of(texts, [&](const playtest::Seen& label) {
                const Vec2 step = value.box.centre() - label.box.centre();
                return std::abs(step.x) < 1 && std::abs(step.y - 14) < 1;
            });
        };
        std::vector<playtest::Seen> apart;
        std::ranges::copy_if(texts, std::back_inserter(apart), std::not_fn(underALabel));
        return apart;
    }

    // Spans from the outer corner of the first piece to that of the last. A missing piece throws,
    // which fails the test.
    static engine::Box panelOf(const playtest::Look& end) {
        const auto corner = [&](std::string_view piece) { return end.image(piece).value().box; };
        return {corner("top_left.png").left, corner("top_left.png").top,
                corner("bot_right.png").right, corner("bot_right.png").bottom};
    }
};

TEST_F(LevelEndPanel, HoldsItsPiecesApartAndWithinItInEveryLayoutAndLanguage) {
    inEveryLayoutAndLanguage([&] {
        const playtest::Look end = playToTheEnd();
        // Leaves only this layout and language when the panel has not come, before the lookups
        // below could throw.
        ASSERT_THAT(end, ShowsImage("tasto_retry.png"));
        expectLegible(withoutCellValues(end.texts));
        const engine::Box panel = panelOf(end);
        for (const auto& text : end.texts) {
            // The text must keep 5 clear of the panel's edge on each side.
            EXPECT_TRUE(within(panel.grown(-5), text.box)) << text.name;
        }
        const engine::Box ball = end.image("palla_oro.png").value().box;
        for (const auto& text : end.texts) {
            if (text.name == "0 x") continue;
            EXPECT_FALSE(ball.overlaps(text.box)) << text.name;
        }
        // Without a share button the other two share the row evenly.
        const Vec2 menu = end.image("tasto_menu.png").value().box.centre();
        const Vec2 retry = end.image("tasto_retry.png").value().box.centre();
        EXPECT_FLOAT_EQ((menu.x + retry.x) / 2, panel.centre().x);
        EXPECT_TRUE(within(panel, end.image("tasto_menu.png")->box));
    });
}

TEST(FixedObjectives, AreMetByTheirOwnFigures) {
    struct Case {
        LevelTally tally;
        data::Stars met;
    };
    // Tried on both sides of the limits: 600 points are enough and 599 are not, a record serves as
    // well as points, and the best shot must pass 150, so 150 itself fails and 151 meets it.
    const std::vector<Case> cases{
        {{.points = 600}, {true, false, false}}, {{.points = 599}, {false, false, false}},
        {{.record = 600}, {true, false, false}}, {{.best = 150}, {false, false, false}},
        {{.best = 151}, {false, true, false}},   {{.crossbarHits = 3}, {false, false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(fixedObjectivesMet(c.tally), c.met);
}

TEST(CrossedBall, ComesInByTheDraw) {
    struct Case {
        int r;
        float width;
        play::ArcadeServe serve;
    };
    // Up to 149 the ball comes from 40 past the right edge at height r, with an upward part that
    // grows with r: 20 - 2 * 149 = -278. From 150 it comes from above: 150 short of the right edge
    // at first, and at 288 from 480 / 2.5 = 192. The draws 288 and 289 differ only in torque.
    const std::vector<Case> cases{
        {1, 568, {{608, 1}, {-340, 18}, -5}},      {149, 568, {{608, 149}, {-340, -278}, -5}},
        {150, 568, {{418, -40}, {-150, 100}, -5}}, {288, 480, {{192, -40}, {0, 0}, -5}},
        {289, 480, {{192, -40}, {0, 0}, -75}},     {400, 480, {{192, -40}, {0, 0}, -75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const play::ArcadeServe serve = crossedBall(c.r, -5, c.width);
        EXPECT_FLOAT_EQ(serve.from.x, c.serve.from.x);
        EXPECT_FLOAT_EQ(serve.from.y, c.serve.from.y);
        EXPECT_FLOAT_EQ(serve.velocity.x, c.serve.velocity.x);
        EXPECT_FLOAT_EQ(serve.velocity.y, c.serve.velocity.y);
        EXPECT_FLOAT_EQ(serve.torque, c.serve.torque);
    }
}

}  // namespace
}  // namespace scenes
