/*
 * Lets an automatic player roam the game and checks that it never crashes or gets stuck. Long runs
 * must reach certain scenes, short runs with different seeds look for faults, and one seed is
 * replayed to show that a run can be repeated. The last tests turn to the detector itself: they
 * stage dead ends on purpose and expect requireNoDeadEnd() to name them, and show it a harmless
 * popup that it must accept.
 */
#include "monkey/monkey.hpp"

#include <sstream>

#include "kit/popup.hpp"
#include "kit/theme_tile.hpp"
#include "monkey/dead_ends.hpp"
#include "tests/support/kicking_test.hpp"

namespace endurance {
namespace {

using namespace support;
using namespace testing;

// The minutes are game time. Only the listed scenes are required; others may turn up as well.
TEST(Monkey, RoamsEverySceneLoggedIn) {
    const support::TempDir folder;
    monkey::Monkey monkey({.dataDir = folder.path(), .seed = 1});
    monkey.roam(30min);
    EXPECT_THAT(monkey.arena().sceneTimes(),
                IsSupersetOf({Key("menu"), Key("level_select"), Key("mappa"), Key("brasilia"),
                              Key("prova_facebook3"), Key("level_sfida")}));
}

TEST(Monkey, RoamsWithoutAServer) {
    const support::TempDir folder;
    monkey::Monkey monkey({.dataDir = folder.path(), .seed = 2, .online = false});
    monkey.roam(15min);
    EXPECT_THAT(monkey.arena().sceneTimes(), Contains(Key("mappa")));
}

/// What stopped the monkey, and where; empty when it played all the time.
std::string faultIn(monkey::Monkey& monkey, engine::Millis gameTime) {
    // Turns the exception into text with the time and scene, so that a failing seed also tells
    // where it stopped. The arena is still readable after the throw because the caller owns the
    // monkey.
    try {
        monkey.roam(gameTime);
        return "";
    } catch (const std::exception& fault) {
        monkey::Arena& arena = monkey.arena();
        std::ostringstream where;
        where << "after " << arena.played() / 1.0s << " s, in "
              << arena.session().runtime().scenes().currentName() << ": " << fault.what();
        return where.str();
    }
}

/// Each seed brings another device, language and course; several short runs find more than one
/// long one.
class Sweep : public TestWithParam<std::uint64_t> {};

TEST_P(Sweep, EndsWithoutACrashOrADeadEnd) {
    const support::TempDir folder;
    monkey::Monkey monkey({.dataDir = folder.path(), .seed = GetParam()});
    EXPECT_EQ(faultIn(monkey, 8min), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Sweep, Values(90212, 90216, 90211, 90214, 3, 4, 5, 6));

// The first run has no trace, so it can be compared with the others only by its scene times; the
// two traced runs must also agree word for word.
TEST(Monkey, ASeedGivesOneRunWithOrWithoutItsTrace) {
    // At 160 s this seed answers an alert that came up under a finger.
    constexpr std::uint64_t kSeed = 90212;
    std::vector<monkey::SceneTimes> times;
    std::ostringstream traces[2];
    for (std::ostream* const out :
         std::initializer_list<std::ostream*>{nullptr, &traces[0], &traces[1]}) {
        // A new folder for each run, since progress saved by one would change the course of the
        // next.
        const support::TempDir folder;
        monkey::Monkey monkey({.dataDir = folder.path(), .seed = kSeed, .trace = out});
        EXPECT_EQ(faultIn(monkey, 3min), "");
        times.push_back(monkey.arena().sceneTimes());
    }
    // Makes sure that the seed still meets an alert, the case it was chosen for.
    EXPECT_THAT(traces[0].str(), HasSubstr("alert"));
    EXPECT_EQ(traces[0].str(), traces[1].str());
    EXPECT_THAT(times, Each(Eq(times.front())));
}

class DeadEnds : public KickingTest {
protected:
    // Returns the detector's message, or "none", so that tests can compare both outcomes as text.
    std::string complaint() {
        try {
            monkey::requireNoDeadEnd(session(), [this] { session().wait(engine::kStep); });
            return "none";
        } catch (const monkey::DeadEnd& deadEnd) {
            return deadEnd.what();
        }
    }
    // Looked up at each call, because the staged cases move from scene to scene.
    kit::Scene& scene() { return session().scene<kit::Scene>(); }
};

TEST_F(DeadEnds, AreFoundWhenTheyAreStaged) {
    // Takes the scene's touch handler away only when a touch arrives, so the scene looks normal
    // until the detector tries to kick.
    const auto deafen = [this] {
        scene().onScreenTouch([this](const engine::Touch&) { scene().touchEvent.reset(); });
    };
    // Each row names a scene, a way to harm it and a part of the complaint that must follow.
    const struct {
        const char* scene;
        std::function<void()> harm;
        const char* complaint;
    } cases[] = {
        {"menu", [this] { scene().levelT = kit::Layer::Busy; }, "busy"},
        {"menu", [this] { scene().levelT = kit::Layer::Popup; }, "does not go"},
        {"menu", [this] { scene().focusButton = scene(); }, "held"},
        {"menu", [this] { game().loading.setAlpha(1); }, "overlay"},
        {"mappa",
         [this] {
             // The finger goes down and is never lifted. The same touch gives another complaint in
             // the match scene below, since the two scenes use a finger differently.
             session().down({2, 150});
         },
         "pinches"},
        {"level_sfida",
         [this] {
             session().down({2, 150});
         },
         "followed"},
        {"level_sfida", deafen, "does not kick"},
        {"menu", [this] { session().runtime().native().setActivityIndicator(true); }, "indicator"},
    };
    for (const auto& staged : cases) {
        session().enter(staged.scene);
        // Only scenes with physics bodies have a ball to kick off.
        if (!session().runtime().physics().bodies().empty()) kickOff();
        session().wait(1s);
        // The scene must be in order before the harm, or the complaint could have another cause.
        // This also catches harm left over from the previous case.
        ASSERT_EQ(complaint(), "none");
        staged.harm();
        EXPECT_THAT(complaint(), HasSubstr(staged.complaint));
    }
}

TEST_F(DeadEnds, APopupIsClosedThoughItsFrontControlOpensAnother) {
    session().enter("menu");
    session().wait(1s);
    kit::Scene& menu = scene();
    // The popup has two controls, the closing one on the left and, added after it, one that opens
    // a further popup. The detector must not take the second for proof that there is no way out.
    menu.openPopup([&menu]() -> kit::PopUp& {
        auto& popup = menu.add<kit::PopUp>(menu);
        popup.closesWith(at(popup.popG.add<engine::Rect>(60, 40), -40, 0));
        // Like a locked theme in the challenge popup.
        engine::Node& another = at(popup.popG.add<engine::Rect>(60, 40), 40, 0);
        menu.pressable(another, kit::Layer::Popup, [&menu] { kit::explainLockedTheme(menu); });
        return popup;
    });
    session().wait(1s);
    EXPECT_EQ(complaint(), "none");
}

}  // namespace
}  // namespace endurance
