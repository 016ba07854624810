/*
 * Leaves a crowded scene from inside one of its own callbacks and checks that nothing of it lives
 * on. The scene piles up tweens, timers, touch and frame handlers and contacts, and the test
 * parameter picks the kind of callback that leaves. A shared counter catches callbacks that run
 * after the removal, while a census taken before and after catches what stays registered without
 * running.
 */
#include "bare_engine.hpp"

namespace engine {
namespace {

enum class Trigger { Tween, Timer, Touch, Frame, Contact };

/// Has everything pending that a scene can have, and leaves from inside one of its callbacks.
class BusyScene : public Group {
public:
    BusyScene(Group& view, Trigger trigger, int& lateCalls) : Group(view) {
        const auto on = [this, trigger, &lateCalls](Trigger kind) {
            return [this, trigger, kind, &lateCalls](const auto&...) {
                if (!alive()) ++lateCalls;
                if (kind == trigger) leave();
            };
        };
        auto& ball = at(add<Circle>(15), 100, 100);
        Physics& physics = runtime().physics();
        Body& body = physics.addBody(ball, {"ball", BodyType::Dynamic, {{Disc{15}}}});
        // The disc's top lies at 140 - 5 = 135, level with the top of the box, so the falling ball
        // meets two shapes and a second contact is due when the first one leaves.
        physics.addBody(at(add<Rect>(100, 10), 100, 140),
                        {"ground", BodyType::Static, {{boxPolygon(100, 10)}, {Disc{5}}}});
        physics.start();

        // Twice, so that another of the same kind is due in the very event that leaves.
        for (int i = 0; i < 2; ++i) {
            tween(ball).to({.alpha = 0.5}, 200ms).then(on(Trigger::Tween)).to({.alpha = 1}, 1h);
            every(200ms, on(Trigger::Timer));
            ball.onTouch(on(Trigger::Touch));
            onScreenTouch(on(Trigger::Touch));
            onFrame(on(Trigger::Frame));
            body.onContact(*this, on(Trigger::Contact));
        }
    }

private:
    void leave() {
        // The removal comes first, so that alive() is already false for whatever else the same
        // event still calls.
        remove();
        runtime().scenes().change("empty");
        // Whatever a removed scene still does must come to nothing.
        tween(add<Rect>(1, 1)).to({.x = 1}, 1h);
        after(1h, [] {});
    }
};

class Leaving : public BareEngine, public testing::WithParamInterface<Trigger> {};

TEST_P(Leaving, FromInsideACallbackLeavesNothingBehind) {
    int lateCalls = 0;
    SceneManager& scenes = runtime.scenes();
    scenes.define("empty", [](Group& view) -> Group& { return view.add<Group>(); });
    scenes.define(
        "busy", [&](Group& view) -> Group& { return view.add<BusyScene>(GetParam(), lateCalls); });
    scenes.change("empty");
    runtime.settle();
    const Census before = runtime.census();

    scenes.change("busy");
    runtime.settle();
    const Ref<Group> busy = *scenes.current();
    touch(Touch::Phase::Began, 100, 100);
    // The contact needs the longest: the ball falls 20 units at 294 per second squared, which
    // takes about 0.37s.
    run(1s);

    EXPECT_EQ(scenes.currentName(), "empty");
    EXPECT_FALSE(busy);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(runtime.census(), before);
}

INSTANTIATE_TEST_SUITE_P(Scene, Leaving,
                         testing::Values(Trigger::Tween, Trigger::Timer, Trigger::Touch,
                                         Trigger::Frame, Trigger::Contact));

TEST_F(BareEngine, AnUnknownSceneIsAClearError) {
    EXPECT_THAT([this] { runtime.scenes().change("nowhere"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("\"nowhere\"")));
}

}  // namespace
}  // namespace engine
