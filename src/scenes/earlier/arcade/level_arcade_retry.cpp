#include "scenes/earlier/arcade/level_arcade_retry.hpp"

#include "play/press.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;

constexpr engine::Millis kNoFade = 100ms;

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

}  // namespace scenes
