/*
 * Pauses physics and changes scene after an 800 ms fade and a 300 ms wait, which `scene` must
 * outlive.
 */
#include "scenes/earlier/menus/leave_under_loading.hpp"

namespace scenes {

void leaveUnderLoading(kit::Scene& scene, const std::string& next) {
    using namespace std::chrono_literals;
    engine::tween(scene.game.loading).to({.alpha = 1}, 800ms).wait(300ms).then([&scene, next] {
        scene.runtime().physics().pause();
        scene.runtime().scenes().change(next);
    });
}

}  // namespace scenes
