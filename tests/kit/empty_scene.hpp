/*
 * Gives tests a session that has already entered a bare scene, plus a matcher for boxes. The scene
 * is entered while the fixture is being constructed, so members of derived fixtures can add to it
 * in their initialisers.
 */
#pragma once

#include "kit/scene.hpp"
#include "tests/support/scene_test.hpp"

namespace kit {

using namespace support;
using namespace testing;

/// A scene with nothing in it, for a test to fill.
class EmptyScene : public SceneTest {
protected:
    Scene& scene = enterEmptyScene();

    void wait(Millis time) { session().wait(time); }

private:
    Scene& enterEmptyScene() {
        session().runtime().scenes().define(
            "empty", [this](Group& view) -> Group& { return view.add<Scene>(game()); });
        session().enter("empty");
        look();
        return session().scene<Scene>();
    }
};

MATCHER_P4(IsBox, left, top, right, bottom, "") {
    *result_listener << arg.left << ", " << arg.top << " to " << arg.right << ", " << arg.bottom;
    // The tolerance of 0.01 absorbs float rounding.
    const auto near = [](float a, double b) { return std::abs(a - b) < 0.01; };
    return near(arg.left, left) && near(arg.top, top) && near(arg.right, right) &&
           near(arg.bottom, bottom);
}

}  // namespace kit
