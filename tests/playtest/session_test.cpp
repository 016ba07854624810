/*
 * Checks what a playtest session reports and how it drives the engine: the texts, sounds, calls
 * and dialogs that look returns, the touches and answers it passes in, and the clock it steps. The
 * fixture enters a bare scene that it defines itself; the tests add nodes or call the runtime's
 * services directly and compare what the session then shows. The last test instead opens whole
 * sessions on chosen folders and seeds, to see what a new player's id depends on.
 */
#include "engine/services/game_network.hpp"
#include "engine/services/social_network.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "tests/support/scene_test.hpp"

namespace {

using namespace engine;
using namespace support;
using namespace testing;
using playtest::Call;
using playtest::Seen;

/// On an empty scene, so that nothing here depends on the game's own.
class PlaytestSession : public SceneTest {
protected:
    PlaytestSession() {
        runtime().scenes().define("empty", [](Group& view) -> Group& { return view.add<Group>(); });
        session().enter("empty");
        // A look hands over each sound once, so this first one clears the list before the test
        // begins.
        look();
    }

    Runtime& runtime() { return session().runtime(); }
    Group& scene() { return session().scene<Group>(); }
    static Text& write(Group& parent, const std::string& text, float x, float y) {
        return at(parent.add<Text>(text, TextStyle{{"myCooper", 20}}), x, y);
    }
};

TEST_F(PlaytestSession, LookListsOnlyWhatCanBeSeen) {
    write(scene(), "back", 100, 100).setScale(2);
    write(scene(), "shadow", 100, 100).markAsEcho();
    write(scene(), "faded", 100, 100).setAlpha(0);
    write(scene(), "below", 100, 334);
    auto& list = at(scene().add<Container>(200, 100), 300, 200);
    write(list, "half out", 0, 50);
    write(list, "clipped", 0, 64);

    const playtest::Look seen = look();
    EXPECT_THAT(seen, AllOf(InScene("empty"), ShowsText(StartsWith("half"))));
    ASSERT_THAT(seen.texts,
                ElementsAre(Field(&Seen::name, "back"), Field(&Seen::name, "half out")));
    // The text stands 24 high at scale 1, so scale 2 gives 48. The container is 100 high about y
    // 200, so its lower edge is at 250: the text centred there keeps its upper half, and the one
    // centred at 264 starts at 252 and is gone.
    EXPECT_FLOAT_EQ(seen.texts[0].box.height(), 48);
    EXPECT_FLOAT_EQ(seen.texts[1].box.centre().y, 250);
    EXPECT_FLOAT_EQ(seen.texts[1].visible.bottom, 250);
}

TEST_F(PlaytestSession, SoundsLastAsLongAsTheirFilesAndAreListedOnce) {
    const auto channel = runtime().audio().play("click.caf");
    ASSERT_TRUE(channel);
    EXPECT_THAT(look(), Played("click.caf"));
    EXPECT_THAT(look().sounds, IsEmpty());

    session().wait(17ms);
    EXPECT_TRUE(runtime().audio().busy(*channel));
    session().wait(500ms);
    EXPECT_FALSE(runtime().audio().busy(*channel));
}

TEST_F(PlaytestSession, AnOpenDialogTakesTheFingersUntilItIsAnswered) {
    std::vector<Touch::Phase> phases;
    scene().onScreenTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    std::vector<DialogAnswer> answers;
    const auto keep = [&](const DialogAnswer& answer) { answers.push_back(answer); };

    session().down({10, 10});
    runtime().native().showDialog({"Sure?", "", {"No", "Yes"}}, keep);
    runtime().native().showDialog({"Name", "", {"Cancel", "Go"}, true}, keep);
    // The first dialog cancels the finger already down, and this tap goes unheard, so Began
    // appears once.
    session().tap({20, 20});
    EXPECT_THAT(phases, ElementsAre(Touch::Phase::Began, Touch::Phase::Cancelled));

    EXPECT_THROW(session().answer("Maybe"), std::runtime_error);
    session().answer("No");
    EXPECT_THAT(look(), ShowsDialog("Name"));
    // The second dialog takes text, so an answer that matches no button is what was typed and
    // counts as Go, index 1. In the first one, without text, Maybe threw and left the dialog open.
    session().answer("Ada");
    EXPECT_THAT(answers, ElementsAre(FieldsAre(0, ""), FieldsAre(1, "Ada")));
    EXPECT_FALSE(look().dialog);
}

TEST_F(PlaytestSession, LookingChangesNothingThatTheGameHears) {
    std::vector<Touch::Phase> phases;
    scene().onScreenTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    for (const bool looking : {false, true}) {
        SCOPED_TRACE(looking ? "looked at" : "unseen");
        session().down({10, 10});
        // Raised from outside, where no event lets the session see it open.
        runtime().native().alert("Battery low", "10% remaining");
        if (looking) static_cast<void>(session().glance());
        // Up to here the scene has heard Began alone in both passes: a glance may not be what
        // delivers the Cancelled. The exchange also empties the record for the next check.
        EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Touch::Phase::Began));
        session().answer(look().dialog->buttons.front());
        EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Touch::Phase::Cancelled));
    }
}

TEST_F(PlaytestSession, CallsAreListedWithoutTokens) {
    runtime().gameNetwork().setHighScore("board", 12);
    runtime().socialNetwork().request(
        {"me/scores", HttpMethod::Post, {{"score", "3"}, {"access_token", "hush"}}});
    // Here the token sits in the path's query, which is dropped; the call above loses the token
    // field and keeps its score.
    runtime().socialNetwork().request({"me?access_token=hush"});

    EXPECT_THAT(look().calls,
                ElementsAre(Call{"gameNetwork", "setHighScore", {"board", 12}},
                            Call{"socialNetwork", "request", {"me/scores", "POST", "score=3"}},
                            Call{"socialNetwork", "request", {"me", "GET"}}));
}

TEST_F(PlaytestSession, RequestsEndBeforeTheNextStepAndTheClockFollowsTheSteps) {
    std::optional<Millis> failedAt;
    runtime().http().request(scene(), {.url = "http://127.0.0.1:1/"},
                             [&](const auto& /*reply*/) { failedAt = runtime().now(); });
    // The clock moves by whole steps, so 2995 ms ends on the step at 3000 and the device's time
    // gains 3 seconds. The reply must come while the clock still reads 0.
    session().wait(2995ms);

    EXPECT_EQ(failedAt, 0ms);
    EXPECT_NEAR(runtime().now().count(), 3000, 1e-6);
    EXPECT_EQ(runtime().device().unixTime(), options.time + 3);
}

TEST_F(PlaytestSession, TwoSessionsDrawTheirOwnScreens) {
    at(scene().add<Rect>(100, 100, rgb(255, 0, 0)), 50, 50);
    const platform::Pixel red{255, 0, 0, 255};
    EXPECT_EQ(session().screen().at(20, 20), red);
    {
        const support::TempDir otherDir;
        playtest::Session other({.dataDir = otherDir.path(), .size = {480, 320}});
        at(other.runtime().stage().add<Rect>(100, 100, kWhite), 50, 50);
        EXPECT_EQ(other.screen().at(20, 20), (platform::Pixel{255, 255, 255, 255}));
        EXPECT_EQ(session().screen().at(20, 20), red);
    }
    // Closing the other session must leave this one able to draw.
    EXPECT_EQ(session().screen().at(20, 20), red);
}

/// Logs a new player in, and tells the id that the server knows them by.
std::string newPlayerId(const playtest::Options& options) {
    playtest::Session session(options);
    session.enter("cambiaScena");
    session.game().online.login(session.runtime().stage(), {.sbloccaTorneo = [] {}});
    session.wait(100ms);
    session.answer("Ann");
    EXPECT_TRUE(session.waitUntil([&] { return session.game().online.facebook.my_login; }));
    return session.game().db.get_me()->id;
}

// The id decides the order of players level on points, so a random one took a run elsewhere.
TEST(PlaytestSeed, MakesTheSameAccountInAFolderOfTheSameName) {
    const support::TempDir folders[3];
    const auto idOf = [&](int folder, const char* name, std::uint64_t seed) {
        return newPlayerId({.dataDir = folders[folder].path() / name, .seed = seed});
    };
    const std::string first = idOf(0, "player", 5);
    // The same folder name and seed in different places give one id; changing either the name or
    // the seed changes it. Folder 2 is there because the other two already hold a folder called
    // player.
    EXPECT_EQ(idOf(1, "player", 5), first);
    EXPECT_NE(idOf(1, "rival", 5), first);
    EXPECT_NE(idOf(2, "player", 6), first);
}

}  // namespace
