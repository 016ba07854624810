#include "startup/scene_net.hpp"

#include <iostream>

namespace startup {
namespace {

constexpr const char* kLastResort = "menu";

/// Where to go from a scene that failed: back where the player was, unless that is a scene that
/// only passed him on or the failed one itself; then to the menu, unless that is what failed.
std::optional<std::string> placeBefore(const std::string& left, const std::string& failed) {
    if (!left.empty() && left != "cambiaScena" && left != failed) return left;
    if (failed != kLastResort) return kLastResort;
    return std::nullopt;
}

}  // namespace

void spreadSceneNet(game::Game& game) {
    engine::SceneManager& scenes = game.runtime.scenes();
    scenes.setRecovery([&game, &scenes](const std::string& failed, const std::exception& error) {
        std::cerr << "Cannot open " << failed << ": " << error.what() << '\n';
        auto place = placeBefore(scenes.currentName(), failed);
        if (!place) return place;
        game.alertCannotOpen();
        // The scene that was left faded the overlay in, and the failed one cannot take it away.
        game.runtime.tweens().cancel(game.loading);
        game.loading.setAlpha(0);
        return place;
    });
}

}  // namespace startup
