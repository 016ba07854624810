#include "monkey/monkey.hpp"

#include "monkey/dead_ends.hpp"
#include "tests/support/kicking_test.hpp"

namespace endurance {
namespace {

using namespace support;
using namespace testing;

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

class DeadEnds : public KickingTest {
protected:
    std::string complaint() {
        try {
            monkey::requireNoDeadEnd(session(), [this] { session().wait(engine::kStep); });
            return "none";
        } catch (const monkey::DeadEnd& deadEnd) {
            return deadEnd.what();
        }
    }
    kit::Scene& scene() { return session().scene<kit::Scene>(); }
};

TEST_F(DeadEnds, AreFoundWhenTheyAreStaged) {
    const auto deafen = [this] {
        scene().onScreenTouch([this](const engine::Touch&) { scene().touchEvent.reset(); });
    };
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
        if (!session().runtime().physics().bodies().empty()) kickOff();
        session().wait(1s);
        ASSERT_EQ(complaint(), "none");
        staged.harm();
        EXPECT_THAT(complaint(), HasSubstr(staged.complaint));
    }
}

}  // namespace
}  // namespace endurance
