/*
 * Plays the older arcade level from the tap that starts it to its end panel, and reads the outcome
 * from the screen and the database. The fixture's leave and goal each spend one ball and return
 * once it is out, so a test ends a game by calling leave while playing() holds. OnEachLayout
 * repeats the layout check at two screen sizes, and UnlockScreens opens three unlock screens by
 * calling the scene in the middle of a game.
 */
#include "scenes/earlier/arcade/level_arcade_older.hpp"

#include <algorithm>
#include <functional>

#include "kit/arcade/ball_unlock_group.hpp"
#include "kit/level/ball.hpp"
#include "tests/scenes/earlier/find_node.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

// Shares its name with the scene it tests. Inside this unnamed namespace the bare name means the
// fixture, so the scene has to be written scenes::LevelArcadeOlder.
class LevelArcadeOlder : public KickingTest {
protected:
    void enterAndKickOff() {
        session().enter("level_arcade - Copia");
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    // The cast is unchecked and relies on the ball's node being a kit::Ball. Ask again after a
    // ball is out rather than keep the reference.
    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }
    scenes::LevelArcadeOlder& scene() { return session().scene<scenes::LevelArcadeOlder>(); }

    void leave() {
        // An eighth of the width is 71, so the ball goes to x = -111, well past the left edge.
        putBall({-kW / 8 - 40, 100});
        awaitBallOut();
    }
    /// Over the line in the second band, at a little more than 500 units a second.
    void goal() {
        crossLine(body("sensor").node().y() - 41, 500);
        awaitBallOut();
    }
};

TEST_F(LevelArcadeOlder, NothingMovesBeforeTheTapAndAGoalCountsWhenItIsSettled) {
    session().enter("level_arcade - Copia");
    session().wait(1s);
    EXPECT_EQ(ballPlace(), (Vec2{kW, -40}));
    kickOff();
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 0"), ShowsText("Goals: 0")));

    crossLine(body("sensor").node().y() - 41, 500);
    EXPECT_THAT(look(), ShowsText("Points: 0")) << "not before it is settled";
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 40"), ShowsText("Goals: 1")));
}

TEST_F(LevelArcadeOlder, AKickBackIsHeldToAWalk) {
    enterAndKickOff();
    putBall({300, 150});
    session().wait(engine::kStep);
    kick({-1800, 0});
    EXPECT_NEAR(ball().velocity().x, -50, 5);
}

TEST_F(LevelArcadeOlder, TheMostGoalsOfAGameAreItsRecordAndEveryGameAddsToTheTotal) {
    // The better game comes first, so the second cannot raise the record but still adds to the
    // total: the record stays 2 and the total becomes 3.
    for (const int goals : {2, 1}) {
        quit();
        enterAndKickOff();
        for (int goal = 0; goal < goals; ++goal) {
            // An error ball must be kept out; kick it away.
            if (theBall().band_err) leave();
            // Needs this->, as the loop's counter hides the method of the same name.
            this->goal();
        }
        // Eight balls are a ceiling, so that a game that does not end fails the checks below
        // instead of looping forever.
        for (int ball = 0; playing() && ball < 8; ++ball) leave();
        ASSERT_TRUE(soon(ShowsText("Goals: " + std::to_string(goals)), 15s));
        // The panel shows the record as it stood before this game: 0 after the first, 2 after the
        // second.
        ASSERT_TRUE(soon(ShowsText("Record: " + std::to_string(goals == 2 ? 0 : 2))));
    }
    EXPECT_EQ(game().db.record(data::RecordRow::ArcadeGoals), 2);
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), 3);
}

TEST_F(LevelArcadeOlder, TotalsAtTheLimitCountUpToItAndStayThere) {
    session();
    // One below the largest signed 64-bit number, so two goals would pass it by one and must be
    // held at 9223372036854775807.
    sql("UPDATE total_goals_game_000 SET num = 9223372036854775806 WHERE id = 1");
    enterAndKickOff();
    for (int goal = 0; goal < 2; ++goal) {
        if (theBall().band_err) leave();
        this->goal();
    }
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    ASSERT_TRUE(soon(ShowsText("Goals: 2"), 15s));
    ASSERT_TRUE(session().waitUntil(
        [&] { return findNode<OlderEndPanel>(scene())->retry.node.y() > 0; }, 5s));
    const auto& texts = look().texts;
    EXPECT_EQ(std::ranges::count(texts, "9223372036854775807", &playtest::Seen::name), 2)
        << "both bars, held at the limit";
    EXPECT_EQ(game().db.total(data::TotalRow::Arcade), data::kCountLimit);
}

TEST_F(LevelArcadeOlder, AnEndThatCannotBeStoredSaysSoAndStillOffersTheWayOut) {
    enterAndKickOff();
    // From here on an update of the totals fails. The record must not be kept without them, hence
    // the 0 below in spite of the goal.
    refuse("UPDATE ON total_goals_game_000");
    if (theBall().band_err) leave();
    goal();
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    ASSERT_TRUE(soon(ShowsDialog("Error")));
    EXPECT_EQ(look().dialog->message, "Your progress could not be saved.");
    session().answer("OK");
    EXPECT_EQ(game().db.record(data::RecordRow::ArcadeGoals), 0) << "all or nothing";
    ASSERT_TRUE(soon(ShowsText("Goals: 1"), 15s));
    ASSERT_TRUE(session().waitUntil(
        [&] { return findNode<OlderEndPanel>(scene())->retry.node.y() > 0; }, 5s));
}

struct Layout {
    const char* name;
    engine::Size size;
    const char* device;

    // googletest finds this through the argument's type and uses it to print the parameter in its
    // messages.
    friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }
};

class OnEachLayout : public LevelArcadeOlder, public WithParamInterface<Layout> {
protected:
    OnEachLayout() {
        options.size = GetParam().size;
        options.device = GetParam().device;
    }
};

TEST_P(OnEachLayout, TheMessageClearsTheGoalAndTheEndButtonsStandBesideTheTitle) {
    session().enter("level_arcade - Copia");
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    const playtest::Look entry = look();
    const engine::Box message =
        entry.text("Tap on your screen when you are ready to START").value().box;
    EXPECT_GE(message.left, 0);
    EXPECT_LT(message.right, body("Traversa").node().x()) << "clear of the goal";

    kickOff();
    for (int ball = 0; playing() && ball < 8; ++ball) leave();
    OlderEndPanel& panel = *findNode<OlderEndPanel>(scene());
    // Exact equality is meant: the boxes can be compared only once the button has come to rest on
    // its destination.
    ASSERT_TRUE(
        session().waitUntil([&] { return panel.retry.node.position() == panel.retry.dest; }, 15s));
    const engine::Box blue = panel.background_blue.screenBox();
    const engine::Box white = panel.background_w.screenBox();
    const engine::Box title = panel.title.screenBox();
    for (const kit::Destination* button : {&panel.menu, &panel.retry}) {
        // The band takes 15 parts in 300 of the blue panel's height: on a panel 200 high, a
        // button's top must lie more than 10 below the panel's.
        const engine::Box box = button->node.screenBox();
        // Below the blue panel's light top band, above the white panel.
        EXPECT_GT(box.top, blue.top + 15 * blue.height() / 300);
        EXPECT_LE(box.bottom, white.top);
        EXPECT_LT(box.right, blue.right);
        EXPECT_FALSE(box.overlaps(title));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, OnEachLayout,
                         Values(Layout{"Phone", {1136, 640}, "Linux"},
                                Layout{"Tablet", {1024, 768}, "iPad"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way into an unlock screen: the call that opens it, the question that shows the unlock was
// stored, and the height at which its back button rests.
struct UnlockCase {
    const char* name;
    std::function<void(scenes::LevelArcadeOlder&)> open;
    std::function<bool(const data::Database&)> stored;
    float backY;

    friend void PrintTo(const UnlockCase& unlock, std::ostream* out) { *out << unlock.name; }
};

class UnlockScreens : public LevelArcadeOlder, public WithParamInterface<UnlockCase> {};

TEST_P(UnlockScreens, StoreTheUnlockPausePlayAndCloseOntoThePausePanel) {
    enterAndKickOff();
    ASSERT_TRUE(playing());
    GetParam().open(scene());
    // Asked before any time has passed, so the opening call itself has to store the unlock, not
    // the closing of the screen.
    EXPECT_TRUE(GetParam().stored(game().db));
    EXPECT_FALSE(playing());
    ASSERT_TRUE(session().waitUntil(
        [&] {
            // The kinds are tried in turn. The one found must take touches and also have its
            // button at rest, or the tap at backY could miss it.
            const kit::UnlockScreen* screen = findNode<kit::FieldUnlockScreen>(scene());
            if (!screen) screen = findNode<kit::StripeAlbumUnlockScreen>(scene());
            if (!screen) screen = findNode<kit::BallUnlockGroup>(scene());
            return screen && screen->backReady() && screen->back.y() == GetParam().backY;
        },
        15s));
    const auto back = look().image("ambience/tasto_back.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->box.width(), 60);
    EXPECT_THAT(look(), Not(ShowsImage("tasto_resume.png")));

    // Closing leads to the pause panel and not straight into play; the game goes on only after the
    // tap at (379, 185) further down.
    session().tap({30, GetParam().backY});
    ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
    session().wait(300ms);
    EXPECT_THAT(look(), Not(ShowsImage("ambience/tasto_back.png")));
    EXPECT_EQ(findNode<kit::FieldUnlockScreen>(scene()), nullptr);
    EXPECT_EQ(findNode<kit::StripeAlbumUnlockScreen>(scene()), nullptr);
    EXPECT_FALSE(playing());

    session().tap({kW / 2 + 95, kH / 2 + 25});
    session().wait(400ms);
    EXPECT_TRUE(playing());
}

INSTANTIATE_TEST_SUITE_P(
    Each, UnlockScreens,
    Values(UnlockCase{"Field", [](auto& scene) { scene.campoSbloccato(5); },
                      [](const auto& db) { return db.fieldUnlocked(5); }, 30},
           UnlockCase{"Stripes", [](auto& scene) { scene.strisceSbloccato(2); },
                      [](const auto& db) { return db.stripeAlbumUnlocked(2); }, 30},
           UnlockCase{"Balls", [](auto& scene) { scene.ballSbloccato(2); },
                      [](const auto& db) { return db.ballAlbumUnlocked(2); }, 40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenes
