/*
 * Closes a scene once: marks it busy, drops the tracked touch, covers it, stops physics, and
 * changes scene only after the fade.
 */
#include "play/scene_exit.hpp"

namespace play {

bool SceneExit::leave(const std::string& next, engine::Millis fade) {
    if (std::exchange(leaving_, true)) return false;
    scene_.levelT = kit::Layer::Busy;
    scene_.touchEvent.reset();
    scene_.game.loading.setAlpha(1);
    scene_.runtime().physics().stop();
    engine::tween(scene_).to({.alpha = 0}, fade).then([this, next] {
        scene_.runtime().scenes().change(next);
    });
    return true;
}

}  // namespace play
