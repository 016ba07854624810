#include "scenes/earlier/arcade/level_arcade_retry.hpp"

#include "play/press.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;

constexpr engine::Millis kNoFade = 100ms;
constexpr engine::Millis kPointsRetryWait = 300ms;

}  // namespace

LevelArcadeRetry::LevelArcadeRetry(Group& view, game::Game& game)
    : Scene(view, game), exit_(*this) {
    game::fullScreenImage(*this, "background.png");
    kit::Image& chiudi = at(kit::createImage(*this, "tasto_pausa.png", 40, 40), _W - 22, 22);
    // It answers the finger's touch-down; no release is awaited.
    chiudi.onTouch([this, &chiudi](const engine::Touch& touch) {
        if (!touch.began() || std::exchange(touched_, true)) return;
        play::pulse(chiudi).then([this] { exit_.leave("level_arcade", kNoFade); });
    });
    game.loading.setAlpha(0);
}

LevelArcadePointsRetry::LevelArcadePointsRetry(Group& view, game::Game& game)
    : Scene(view, game), exit_(*this) {
    // The overlay stays as the last scene left it, covering the screen.
    after(kPointsRetryWait, [this] { exit_.leave("level_arcade_points", kNoFade); });
}

}  // namespace scenes
