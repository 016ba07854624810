/*
 * Enters scenes whose constructor throws after it has started everything, and checks where the
 * player ends up and that nothing half-built remains. Scenes are registered in the fixture's
 * constructor, and enter() asks for one and settles the runtime so that a failure surfaces in the
 * test. A recovery may name another scene to build instead; with no usable answer the error
 * reaches the caller.
 */
#include <stdexcept>

#include "bare_engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Starts all that a scene can start, and then finds that it cannot be built.
class BrokenScene : public Group {
public:
    BrokenScene(Group& view, int& lateCalls) : Group(view) {
        // The handlers hold the counter and not the scene, because the scene is never completed
        // and they must be countable even if they outlive it.
        const auto late = [&lateCalls](const auto&...) { ++lateCalls; };
        auto& ball = at(add<Circle>(15), 100, 100);
        runtime().physics().addBody(ball, {"ball", BodyType::Dynamic, {{Disc{15}}}});
        runtime().physics().start();
        tween(ball).to({.alpha = 0.5}, 200ms).then(late);
        every(100ms, late);
        onFrame(late);
        onScreenTouch(late);
        // Thrown last, so that the body, tween, timer and handlers above are all in place and have
        // to be undone.
        throw std::runtime_error("no pitch for theme 0");
    }
};

class SceneFailure : public BareEngine {
protected:
    SceneFailure() {
        scenes.define("map", [](Group& view) -> Group& { return view.add<Group>(); });
        scenes.define("menu", [](Group& view) -> Group& { return view.add<Group>(); });
        scenes.define("level",
                      [this](Group& view) -> Group& { return view.add<BrokenScene>(lateCalls); });
        scenes.define("broken menu",
                      [this](Group& view) -> Group& { return view.add<BrokenScene>(lateCalls); });
    }

    void enter(const std::string& name) {
        // The change and the settling stand together, so a test that expects a throw catches it
        // from either of them.
        scenes.change(name);
        runtime.settle();
    }

    SceneManager& scenes = runtime.scenes();
    int lateCalls = 0;
};

TEST_F(SceneFailure, TheRecoveryHearsOfItAndItsSceneIsBuiltInstead) {
    scenes.setRecovery([this](const std::string& failed, const std::exception& error) {
        // The scene being left is still the current one here, which is why "map" can be both
        // logged and returned as the way back.
        log.push_back(failed + " from " + scenes.currentName() + ": " + error.what());
        return std::optional<std::string>(scenes.currentName());
    });
    enter("map");
    const Census before = runtime.census();

    enter("level");
    EXPECT_THAT(takeLog(), ElementsAre("level from map: no pitch for theme 0"));
    EXPECT_EQ(scenes.currentName(), "map");
    ASSERT_NE(scenes.current(), nullptr);
    touch(Touch::Phase::Began, 100, 100);
    run(1s);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(runtime.census(), before);
}

TEST_F(SceneFailure, TheErrorGoesOnWhenThereIsNowhereElseToGo) {
    enter("map");
    EXPECT_THROW(enter("level"), std::runtime_error) << "without a recovery";

    // Two answers lead nowhere: no name at all, and the name of the very scene that has just
    // failed.
    for (const std::optional<std::string>& instead : {std::optional<std::string>{}, {"level"}}) {
        scenes.setRecovery([&](const std::string&, const std::exception&) { return instead; });
        EXPECT_THROW(enter("level"), std::runtime_error) << instead.value_or("none");
    }
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(SceneFailure, TwoScenesThatFailDoNotSendThePlayerBetweenThemForEver) {
    enter("map");
    scenes.setRecovery([this](const std::string& failed, const std::exception&) {
        log.push_back(failed);
        // Each failure points to the other scene. The second answer, "level", has already failed
        // during this change, so the error is thrown instead of a third attempt.
        return std::optional<std::string>(failed == "level" ? "broken menu" : "level");
    });
    EXPECT_THROW(enter("level"), std::runtime_error);
    EXPECT_THAT(takeLog(), ElementsAre("level", "broken menu"));

    // The next failure is met afresh.
    EXPECT_THROW(enter("level"), std::runtime_error);
    EXPECT_THAT(takeLog(), ElementsAre("level", "broken menu"));
}

}  // namespace
}  // namespace engine
