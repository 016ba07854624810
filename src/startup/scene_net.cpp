#include "startup/scene_net.hpp"

#include <iostream>

namespace startup {
namespace {

constexpr const char* kLastResort = "menu";

/// The scene to go back to from one that failed: a scene that only passes the player on is no
/// place of his, and the failed one would fail again.
std::string placeBefore(const std::string& left, const std::string& failed) {
    if (left.empty() || left == "cambiaScena" || left == failed) return kLastResort;
    return left;
}

}  // namespace

void spreadSceneNet(game::Game& game) {
    engine::SceneManager& scenes = game.runtime.scenes();
    scenes.setRecovery([&game, &scenes](const std::string& failed, const std::exception& error) {
        std::cerr << "Cannot open " << failed << ": " << error.what() << '\n';
        if (failed == kLastResort) return std::optional<std::string>();
        game.alertCannotOpen();
        // The scene that was left faded the overlay in, and the failed one cannot take it away.
        game.runtime.tweens().cancel(game.loading);
        game.loading.setAlpha(0);
        return std::optional(placeBefore(scenes.currentName(), failed));
    });
}

}  // namespace startup
