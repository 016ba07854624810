/*
 * Plays the goals mode (level_time) and the points mode (level_time_points) through simulated
 * touches, and checks the clock, pausing, unlocks, records and the end panel. The goals mode's
 * clock stands still until a finger is released, so its tests go through startTime() before they
 * score; the points mode is entered and runs after a short wait. From there score() and
 * hitCrossbarTimes() shape the game, and playOut() lets the clock run down until play is over.
 * Results are then read from the screen and from the database, which several tests seed
 * beforehand.
 */
#include <algorithm>
#include <regex>

#include <SQLiteCpp/SQLiteCpp.h>

#include "tests/support/kicking_test.hpp"
#include "tests/support/layout_check.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

/// The two time modes, played through the game.
class TimeModes : public KickingTest {
protected:
    // The points mode's ball takes a finger within 15 of its centre.
    TimeModes() { kickReach = 10; }

    /// The clock as it reads in the bottom-left corner, such as "1:59".
    std::string clock() {
        auto seen = look().images;
        // Keeps what is visible within 150 units of the left edge and 50 of the bottom, so that
        // digits drawn elsewhere, such as records, do not get into the time.
        std::erase_if(seen, [](const playtest::Seen& image) {
            return image.box.centre().x > 150 || image.box.centre().y < kH - 50 ||
                   image.visible.width() <= 0;
        });
        // Images need not be listed in reading order, so they are sorted by their left edges. At
        // 1:59 the files for 1, the colon, 5 and 9 then join to "1:59"; images with other names
        // add nothing, and an unseen clock reads as an empty string.
        std::ranges::sort(seen, {}, [](const playtest::Seen& image) { return image.box.left; });
        static const std::regex digit("ambience/([0-9])_2\\.png");
        std::string read;
        for (const auto& image : seen) {
            std::smatch match;
            if (std::regex_match(image.name, match, digit)) read += match[1].str();
            if (image.name == "ambience/doppio_punti.png") read += ':';
        }
        return read;
    }

    void startTime() {
        session().enter("level_time");
        ASSERT_TRUE(soon(ShowsText("Tap on screen to START")));
        // The release in this tap starts the clock. With the wait below, about 100 ms of the first
        // second are gone when the helper returns.
        session().tap({100, 200});
        session().wait(100ms);
    }

    int sqlNumber(const std::string& query) {
        // Opens its own connection to the file, so it sees the value as stored and not as the game
        // reads it. A query without a row throws, and getInt() is meant for values that fit in 32
        // bits.
        return SQLite::Database(dataDir.path() / data::kDatabaseFile).execAndGet(query).getInt();
    }

    bool errorBall() { return look().image("ball_error.png").has_value(); }

    /// Puts the ball over the line; it counts 300 ms later and drops out. An error ball is kicked
    /// away instead, which costs nothing.
    void score() {
        // Error balls are missed until an ordinary one is in. If no ball comes within 3 s, the
        // assertion fails and leaves the helper, which also ends the loop.
        while (true) {
            ASSERT_TRUE(soon(ShowsImage("ambience/ball_1.png"), 3s)) << "the ball comes in";
            if (!errorBall()) break;
            miss();
        }
        crossLine(200, 400);
        // Outlasts the 300 ms the goal needs to count, so the score is already in when the helper
        // returns.
        session().wait(400ms);
        awaitBallOut();
    }

    /// A kicked ball's hits; a served ball's own count for nothing.
    void hitCrossbarTimes(int times) {
        // The ball is left in play, so the caller can put this same ball over the line with its
        // hits still on it.
        putBall({200, 150});
        kickUp();
        for (int i = 0; i < times; ++i) {
            bounceOffCrossbar();
            session().wait(200ms);
        }
    }

    /// Kicks every ball off the pitch until the clock is out and the last ball has left.
    void playOut() {
        // A round lasts at least 2 s, so a clock of 2:00 is out after about 60 rounds. The cap of
        // 200 leaves plenty of room for seconds won back and still stops a game that never ends.
        for (int ball = 0; playing() && ball < 200; ++ball) {
            putBall({100, 150});
            session().wait(2s);
            // Time may have run out during the wait, and then there is no further ball to miss.
            if (!playing()) break;
            miss();
        }
        // Fails if the loop stopped at its cap with the game still going.
        ASSERT_FALSE(playing());
    }
};

TEST_F(TimeModes, TheClockStartsAtTheFirstReleaseAndNotAtAPress) {
    session().enter("level_time");
    ASSERT_TRUE(soon(ShowsText("Tap on screen to START")));
    EXPECT_EQ(clock(), "2:00");
    session().down({100, 200});
    // If the press started the clock, 1.5 s would be enough for a tick and the display would read
    // 1:59.
    session().wait(1500ms);
    EXPECT_EQ(clock(), "2:00");
    EXPECT_THAT(look(), ShowsText("Tap on screen to START"));
    session().up({100, 200});
    session().wait(1000ms);
    EXPECT_EQ(clock(), "1:59");
    EXPECT_THAT(look(), Not(ShowsText("Tap on screen to START")));
}

TEST_F(TimeModes, ACancelledTouchIsLetGoWithoutStartingTheGame) {
    session().enter("level_time");
    ASSERT_TRUE(soon(ShowsText("Tap on screen to START")));
    session().down({100, 200});
    // A cancel ends the touch as a release does, but must not be taken for one. The wait that
    // follows is long enough for a tick to show if it were.
    session().cancel({100, 200});
    session().wait(1500ms);
    EXPECT_EQ(clock(), "2:00");
    session().down({300, 200}, 2);
    session().up({300, 200}, 2);
    session().wait(1100ms);
    EXPECT_EQ(clock(), "1:59") << "a second finger is followed once the first has gone";
}

TEST_F(TimeModes, APauseKeepsTheRestOfTheSecondAndRetryStartsANewGame) {
    startTime();
    // About 1.6 s have run since the release, so the next tick is some 400 ms away. After the
    // pause it is not yet due at 300 ms but has come by 500 ms. If the pause began the second
    // afresh, the clock would still read 1:59 then.
    session().wait(1500ms);
    EXPECT_EQ(clock(), "1:59");
    session().tapImage("ambience/tasto_pausa.png");
    session().wait(5s);
    session().tapImage("ambience/tasto_resume.png");
    session().wait(300ms);
    EXPECT_EQ(clock(), "1:59");
    session().wait(200ms);
    EXPECT_EQ(clock(), "1:58") << "the tick came with the rest of the interrupted second";

    session().tapImage("ambience/tasto_pausa.png");
    session().wait(300ms);
    session().tapImage("ambience/tasto_retry.png");
    ASSERT_TRUE(soon(InScene("level_time_retry")));
    for (const auto& image : look().images)
        EXPECT_EQ(image.name, "Loading.png") << "only the overlay";
    // Nothing is tapped here: this mode's retry scene moves on to the new game by itself.
    ASSERT_TRUE(soon(InScene("level_time"), 600ms));
    EXPECT_EQ(clock(), "2:00");
}

TEST_F(TimeModes, AGoalAfterThreeCrossbarHitsUnlocksTheSecondAlbumAndStopsTheClock) {
    startTime();
    hitCrossbarTimes(2);
    score();
    session().wait(500ms);
    EXPECT_THAT(look(), Not(ShowsImage("ambience/lock.png"))) << "two hits are not enough";
    EXPECT_FALSE(game().db.ballAlbumUnlocked(2));

    hitCrossbarTimes(3);
    // crossLine() is used in place of score() so that the test can watch for the unlock screen
    // straight away, without first waiting for the ball to leave.
    crossLine(200, 400);
    session().wait(100ms);
    ASSERT_TRUE(soon(ShowsImage("ambience/lock.png")));
    EXPECT_TRUE(game().db.ballAlbumUnlocked(2));
    const std::string stopped = clock();
    session().wait(3s);
    EXPECT_EQ(clock(), stopped);
    ASSERT_TRUE(soon(ShowsImage("ambience/lock_unlocked.png")));
    session().wait(500ms);
    session().tapImage("ambience/tasto_back.png");
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_resume.png")));
    session().wait(300ms);
    session().tapImage("ambience/tasto_resume.png");
    // Longer than a whole second, so a tick must fall within it however much of the interrupted
    // second was left.
    session().wait(1100ms);
    EXPECT_NE(clock(), stopped);
}

TEST_F(TimeModes, AGameOfTenGoalsRaisesTheRecordAndTheTotalAndASecondStampsNoRecord) {
    session();
    // The old record of 3 is beaten by 10 goals, and the total goes from 995 to 1005, passing 1000
    // on the way.
    sql("UPDATE scores_of_game_000 SET value = 3 WHERE id = 2");
    sql("UPDATE total_goals_game_000 SET num = 995 WHERE id = 2");
    startTime();
    for (int goal = 0; goal < 10; ++goal) score();
    playOut();
    EXPECT_EQ(game().db.record(data::RecordRow::TimeGoals), 10);
    EXPECT_EQ(game().db.total(data::TotalRow::Time), 1005);
    ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 10s));
    EXPECT_THAT(look(), Not(ShowsImage("ambience/record_no.png")));
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_retry.png")));
    session().wait(500ms);

    session().tapImage("ambience/tasto_retry.png");
    ASSERT_TRUE(soon(InScene("level_time_retry")));
    ASSERT_TRUE(soon(InScene("level_time")));
    ASSERT_TRUE(soon(ShowsText("Tap on screen to START")));
    session().tap({100, 200});
    // Ten goals again only equal the record. A tie is no new record, so the other stamp appears,
    // yet the goals still join the total: 1005 + 10 = 1015.
    for (int goal = 0; goal < 10; ++goal) score();
    playOut();
    ASSERT_TRUE(soon(ShowsImage("ambience/record_no.png"), 10s));
    EXPECT_EQ(game().db.record(data::RecordRow::TimeGoals), 10);
    EXPECT_EQ(game().db.total(data::TotalRow::Time), 1015);
}

TEST_F(TimeModes, RecordsAndTheBestShotPastThirtyTwoBitsShowWhole) {
    session();
    // 3000000000 is more than a signed 32-bit integer can hold (2147483647), so a narrowing
    // anywhere between database and screen would change the digits.
    sql("UPDATE scores_of_game_000 SET value = 3000000000 WHERE id IN (2, 4)");
    sql("UPDATE total_goals_game_000 SET num = 3000000001 WHERE id = 3");
    // The points mode's third line is the best shot.
    const std::pair<const char*, std::vector<std::string>> modes[] = {
        {"level_time", {"digits 3000000000"}},
        {"level_time_points", {"digits 3000000000", "digits 3000000001"}}};
    for (const auto& [mode, shown] : modes) {
        session().enter(mode);
        session().wait(500ms);
        std::vector<std::string> numbers;
        for (const Piece& number : layout::numbersOf(look())) numbers.push_back(number.name);
        // Other numbers may be on the screen too, so the expected ones merely have to be among
        // those found.
        EXPECT_THAT(numbers, IsSupersetOf(shown)) << mode;
    }
}

TEST_F(TimeModes, TotalsAtTheLimitPlayAndStoreTheEndAsBelowIt) {
    session();
    // The mode's total is past the last tenfold mark, and the sum of both is held at the limit.
    sql("UPDATE total_goals_game_000 SET num = 5000000000000000000 WHERE id IN (1, 2)");
    startTime();
    score();
    score();
    playOut();
    EXPECT_EQ(game().db.record(data::RecordRow::TimeGoals), 2);
    EXPECT_EQ(game().db.total(data::TotalRow::Time), 5'000'000'000'000'000'002);
    EXPECT_EQ(game().db.allModesGoals(), data::kCountLimit);
    ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 10s));
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_retry.png")));
}

TEST_F(TimeModes, AnEndThatCannotBeStoredStoresNothingAndStillOffersTheWayOut) {
    session();
    // Only the update of the totals is refused. The record has to stay at 0 all the same, which
    // shows that both are stored together or not at all.
    refuse("UPDATE ON total_goals_game_000");
    startTime();
    score();
    playOut();
    ASSERT_TRUE(soon(ShowsDialog(_)));
    // Any button will do. The dialog is answered first, and the end's buttons are awaited after
    // it.
    session().answer(session().dialog()->buttons.front());
    EXPECT_EQ(game().db.record(data::RecordRow::TimeGoals), 0) << "all or nothing";
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_retry.png"), 10s));
}

TEST_F(TimeModes, ASwipeDuringAPauseLeavesTheFrozenBallAlone) {
    startTime();
    putBall({200, 150});
    session().wait(engine::kStep);
    session().tapImage("ambience/tasto_pausa.png");
    session().wait(400ms);
    // The swipe's midpoint is (200, 150), exactly where the ball was put, so it would certainly
    // hit if touches still reached the ball.
    session().flick({120, 120}, {280, 180}, 80ms);
    EXPECT_LT(ball().velocity().length(), 50);
    session().tapImage("ambience/tasto_resume.png");
    session().wait(100ms);
    // The ball has moved since the resume, so it is put back on the swipe's path before the same
    // gesture is repeated.
    putBall({200, 150});
    session().flick({120, 120}, {280, 180}, 80ms);
    EXPECT_GT(ball().velocity().x, 300) << "the same swipe kicks once play is on";
}

TEST_F(TimeModes, TheSwitchesStoreOneOrZeroAndTakeAnyOtherNumberAsOn) {
    session();
    // 100 stands for a number other than 0 and 1 and has to read as on.
    sql("UPDATE vol_000 SET sound = 100, song = 0 WHERE id = 1");
    startTime();
    session().tapImage("ambience/tasto_pausa.png");
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_resume.png")));
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsImage("ambience/tasto_sound.png"),
                              ShowsImage("ambience/tasto_music_off.png")));
    session().tapImage("ambience/tasto_sound.png");
    session().tapImage("ambience/tasto_music_off.png");
    session().wait(300ms);
    EXPECT_FALSE(game().db.volume().sound);
    EXPECT_TRUE(game().db.volume().song);
    // Reads the raw column, because volume() tells on from off but not which number was stored.
    EXPECT_EQ(sqlNumber("SELECT song FROM vol_000 WHERE id = 1"), 1);
}

TEST_F(TimeModes, SecondsWonBackAtZeroRunDownAgainAndTheGameStillEnds) {
    startTime();
    // Bring in an error ball and let it rest on the pitch until the time is up.
    while (!errorBall()) {
        miss();
        ASSERT_TRUE(soon(ShowsImage("ambience/ball_1.png"), 3s));
    }
    putBall({200, 150});
    // The limit of 130 s covers the full two minutes with a little to spare. The error ball
    // resting on the pitch keeps the game from ending at 0:00.
    ASSERT_TRUE(session().waitUntil([&] { return clock() == "0:00"; }, 130s));
    kickUp();
    // One hit after a kick wins ten seconds, so the clock goes from 0:00 to 0:10 and has to run on
    // from there, to 0:08 two seconds later.
    bounceOffCrossbar();
    session().wait(100ms);
    EXPECT_EQ(clock(), "0:10");
    session().wait(2s);
    EXPECT_EQ(clock(), "0:08");
    playOut();
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_retry.png")));
}

TEST_F(TimeModes, ThePointsModesBallTakesOnlyAFingerCloseToItsCentre) {
    session().enter("level_time_points");
    session().wait(300ms);
    const auto kickFromShort = [this](float reach) {
        putBall({250, 150});
        session().wait(engine::kStep);
        // Changes the fixture's own reach, which kick() then uses. The last call sets it to 10
        // again, the constructor's value.
        kickReach = reach;
        kick({-1800, 0});
        return ball().velocity().x;
    };
    EXPECT_FLOAT_EQ(kickFromShort(20), 0) << "beyond its target of 15";
    EXPECT_LT(kickFromShort(10), -100);
}

TEST_F(TimeModes, PointsAreKeptAsTheRecordAndTheGoalsJoinTheTimeTotal) {
    session().enter("level_time_points");
    session().wait(300ms);
    for (int goal = 0; goal < 3; ++goal) score();
    // Read before playOut(), because the best shot is stored at the goal and not with the end's
    // results.
    const int best = game().db.total(data::TotalRow::BestShot);
    EXPECT_GT(best, 0) << "the best shot is kept at once";
    playOut();
    const int points = game().db.record(data::RecordRow::TimePoints);
    // A lower bound of 48: each goal earns at least 16 for its speed, and height may multiply
    // that.
    EXPECT_GE(points, 3 * 16);
    EXPECT_EQ(game().db.total(data::TotalRow::Time), 3);
    EXPECT_EQ(game().db.record(data::RecordRow::TimeGoals), 0)
        << "the goal record is the other mode's";
    ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 10s));
}

// A beaten record is drawn again beside its label: 10 right of it in the points mode, 5 in the
// goals mode, where it was built.
TEST_F(TimeModes, ABeatenRecordIsDrawnAgainAtEachModesOwnGap) {
    for (const auto& [scene, gap] : {std::pair{"level_time_points", 10.0F}, {"level_time", 5.0F}}) {
        SCOPED_TRACE(scene);
        session().enter(scene);
        session().wait(300ms);
        // startTime() enters the scene once more, so the goals mode begins from a fresh game here.
        if (std::string_view(scene) == "level_time") startTime();
        score();
        playOut();
        ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 10s));
        session().wait(2s);
        const playtest::Look seen = look();
        std::optional<engine::Box> label;
        for (const auto& image : seen.images) {
            // The label may also stand near the top of the screen. The height test picks the one
            // further down, in the end panel.
            if (image.name == "ambience/best_text.png" && image.box.centre().y > kH / 4) {
                label = image.box;
            }
        }
        ASSERT_TRUE(label);
        // Starting at the right edge means that if no digit is found, the gap comes out far too
        // wide and the check fails.
        float left = kW;
        for (const auto& image : seen.images) {
            // Takes the digits to the right of the label whose middle lies between its top and
            // bottom, which is to say those on its own line.
            const bool digit = image.name.ends_with("_2.png") && image.box.left > label->right &&
                               image.box.centre().y > label->top &&
                               image.box.centre().y < label->bottom;
            if (digit) left = std::min(left, image.box.left);
        }
        EXPECT_NEAR(left - label->right, gap, 0.5);
    }
}

// Three goals of 32 points each: the goals mode counts a tick past its third goal, while the
// points mode stops on the third, which already shows all 96.
TEST_F(TimeModes, TheGoalsCountUpBeepsOnceMoreThanThePointsOne) {
    const struct {
        const char* scene;
        data::RecordRow record;
        int stored;
        long beeps;
    } modes[] = {
        {"level_time", data::RecordRow::TimeGoals, 3, 4},
        {"level_time_points", data::RecordRow::TimePoints, 96, 3},
    };
    for (const auto& [scene, record, stored, beeps] : modes) {
        SCOPED_TRACE(scene);
        session().enter(scene);
        session().wait(300ms);
        if (std::string_view(scene) == "level_time") startTime();
        for (int goal = 0; goal < 3; ++goal) score();
        playOut();
        // The number of beeps depends on the exact result, so this is settled first. In the points
        // mode it is 3 * 32 = 96.
        ASSERT_EQ(game().db.record(record), stored);
        // The result is dropped on purpose: the call clears away the sounds heard so far, so that
        // the final look() counts the beeps of the end alone.
        look();
        ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 10s));
        session().wait(1s);
        EXPECT_EQ(std::ranges::count(look().sounds, "beep.caf"), beeps);
    }
}

TEST_F(TimeModes, ThePointsNumberStandsTenRightOfItsLabelThenFiveOnceRedrawn) {
    session().enter("level_time_points");
    session().wait(300ms);
    const auto gap = [this] {
        const playtest::Look seen = look();
        const float labelRight = seen.image("ambience/goals_text.png")->box.right;
        float left = kW;
        for (const auto& image : seen.images) {
            // The limit of 35 keeps to the top line, where the points stand beside their label.
            const bool digit = image.name.ends_with("_2.png") && image.box.centre().y < 35 &&
                               image.box.left > labelRight;
            if (digit) left = std::min(left, image.box.left);
        }
        return left - labelRight;
    };
    EXPECT_NEAR(gap(), 10, 0.01);
    // The goal changes the points, which makes the number be drawn again, now at the narrower gap.
    score();
    EXPECT_NEAR(gap(), 5, 0.01);
}

TEST_F(TimeModes, ThePointsModesChoicesActOnceTheyHaveGrownAndComeBack) {
    session().enter("level_time_points");
    session().wait(300ms);
    session().down({kW - 22, 22});
    EXPECT_FALSE(playing()) << "the pause button acts at the press";
    session().up({kW - 22, 22});
    session().wait(400ms);
    // The finger goes down on resume and is never lifted. Play is still off after 150 ms and on by
    // 250 ms, so the press alone is enough, but it acts after the button's animation.
    session().down({kW / 2 + 75, kH / 2 + 25});
    session().wait(150ms);
    EXPECT_FALSE(playing());
    session().wait(100ms);
    EXPECT_TRUE(playing());
}

// Served at the right edge, the first ball bounces on the crossbar before any finger is near.
TEST_F(TimeModes, TheFirstPointsBallsOwnCrossbarHitsWinNothing) {
    session().enter("level_time_points");
    session().wait(2s);
    // Makes sure the served ball really has hit the crossbar; without that, the checks below would
    // pass while proving nothing.
    ASSERT_THAT(look(), Played("rimbalzo_traversa.caf"));
    putBall({200, 150});
    kickUp();
    crossLine(200, 400);
    session().wait(1s);
    EXPECT_FALSE(game().db.fieldUnlocked(3));
    EXPECT_THAT(look(), Not(ShowsImage("ambience/background_menu_3.png")));
    EXPECT_EQ(game().db.total(data::TotalRow::BestShot), 16 * 2)
        << "its speed in the second band, with no crossbar bonus";
}

TEST_F(TimeModes, APointsGoalAfterThreeCrossbarHitsUnlocksTheThirdField) {
    session().enter("level_time_points");
    session().wait(300ms);
    hitCrossbarTimes(2);
    // Two hits fall short of the three needed. The next ball has to collect its own three, so hits
    // do not carry over from one goal to the next.
    score();
    EXPECT_FALSE(game().db.fieldUnlocked(3));
    hitCrossbarTimes(3);
    crossLine(200, 400);
    ASSERT_TRUE(soon(ShowsImage("ambience/background_menu_3.png")));
    EXPECT_TRUE(game().db.fieldUnlocked(3));
    session().wait(300ms);
    const Vec2 resume{kW / 2 + 75, kH / 2 + 25};
    const auto beneath = look().image("ambience/tasto_resume.png");
    ASSERT_TRUE(beneath) << "the pause panel has come in beneath the screen";
    EXPECT_EQ(beneath->box.centre(), resume);
    // Tapped while the unlock screen still covers the panel. The panel is already in its final
    // place, so position alone cannot be what makes the button answer.
    session().tap(resume);
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_back.png"), 9s));
    session().wait(300ms);
    EXPECT_FALSE(playing()) << "but only the back arms it";
    session().tapImage("ambience/tasto_back.png");
    // Its swell and its slide away, with no wait for the panel to come.
    session().wait(400ms);
    session().tap(resume);
    session().wait(300ms);
    EXPECT_TRUE(playing());
}

TEST_F(TimeModes, AFieldWonAtThePointsEndBringsThePausePanelInUnarmedBeneathTheEnd) {
    session();
    // Field 3 is marked as won beforehand, so that the screen awaited at the end is the one for
    // field 5.
    sql("UPDATE ambientation_of_game_000 SET sbloccato = 1 WHERE id = 3");
    session().enter("level_time_points");
    session().wait(300ms);
    score();
    hitCrossbarTimes(20);
    playOut();
    ASSERT_TRUE(soon(ShowsImage("ambience/background_menu_5.png"), 15s));
    session().wait(300ms);
    const Vec2 resume{kW / 2 + 75, kH / 2 + 25};
    const auto beneath = look().image("ambience/tasto_resume.png");
    ASSERT_TRUE(beneath) << "the pause panel has come in beneath the end";
    EXPECT_EQ(beneath->box.centre(), resume);
    ASSERT_TRUE(soon(ShowsImage("ambience/tasto_back.png"), 9s));
    session().wait(300ms);
    session().tapImage("ambience/tasto_back.png");
    // The screen's way out, then the end's buttons.
    session().wait(800ms);
    // The same spot resumes play in the middle of a game, but here the game is over. The tap must
    // neither restart play nor leave the scene, and the end's menu button must still work.
    session().tap(resume);
    session().wait(300ms);
    EXPECT_FALSE(playing());
    EXPECT_THAT(look(), InScene("level_time_points"));
    session().tapImage("ambience/tasto_menu.png");
    ASSERT_TRUE(soon(InScene("menu")));
}

// The goals mode dims the pitch behind its panel; the points mode's backdrop is the kit's clear
// rectangle, which shows nothing at any alpha.
TEST_F(TimeModes, OnlyTheGoalsModeDimsThePitchBehindItsPausePanel) {
    for (const auto& [scene, dims] :
         {std::pair{"level_time", true}, {"level_time_points", false}}) {
        SCOPED_TRACE(scene);
        session().enter(scene);
        session().wait(300ms);
        if (std::string_view(scene) == "level_time") startTime();
        session().wait(300ms);
        // Moves the ball well away from the left side, where the pixel is sampled, so that it
        // cannot affect the comparison.
        putBall({kW - 100, 100});
        const auto pitch = [this] {
            const platform::Bitmap shown = session().screen();
            // The column scales with the screenshot: a width of 1136 gives 1136 * 30 / 568 = 60.
            // Multiplying first matters, as 30 / 568 in whole numbers would be 0.
            const platform::Pixel pixel = shown.at(shown.width() * 30 / 568, shown.height() / 2);
            return pixel.r + pixel.g + pixel.b;
        };
        const int before = pitch();
        session().tapImage("ambience/tasto_pausa.png");
        session().wait(500ms);
        // In the points mode the comparison has to be false, meaning that the sampled pixel has
        // not become darker.
        EXPECT_EQ(pitch() < before, dims);
        EXPECT_FALSE(playing());
    }
}

// The points mode's switches act as a finger goes down on them and show their new state once they
// have grown and come back; the goals mode's act at the release.
TEST_F(TimeModes, ThePointsModesSwitchesActAtThePress) {
    for (const auto& [scene, atPress] :
         {std::pair{"level_time_points", true}, {"level_time", false}}) {
        SCOPED_TRACE(scene);
        // Both switches are set on for each mode, since the pass before leaves the sound off.
        sql("UPDATE vol_000 SET sound = 100, song = 100 WHERE id = 1");
        session().enter(scene);
        session().wait(300ms);
        if (std::string_view(scene) == "level_time") startTime();
        session().wait(300ms);
        session().tapImage("ambience/tasto_pausa.png");
        session().wait(500ms);
        // A fixed point is needed because press and release are sent separately here, which
        // tapImage() does not allow.
        const Vec2 sound{kW / 2 - 30, kH / 2 - 50};
        session().down(sound);
        session().wait(100ms);
        // 100 ms into the press the points mode has already stored the change while the goals mode
        // has not. Both still show the old picture, so the stored value and the picture are
        // checked apart.
        EXPECT_EQ(game().db.volume().sound, !atPress);
        EXPECT_THAT(look(), ShowsImage("ambience/tasto_sound.png"));
        session().up(sound);
        session().wait(100ms);
        EXPECT_FALSE(game().db.volume().sound);
        session().wait(200ms);
        EXPECT_THAT(look(), AllOf(ShowsImage("ambience/tasto_sound_off.png"),
                                  Not(ShowsImage("ambience/tasto_sound.png"))));
    }
}

}  // namespace
}  // namespace scenes
