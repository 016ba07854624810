#include "scenes/earlier/arcade/level_arcade.hpp"

#include <limits>

#include <fmt/core.h>

#include "kit/panel.hpp"
#include "play/goal_sensor.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The pitch stands above the screen's bottom edge; its picture, mirrored below it, carries its
/// bottom on to the edge in place of a band of sky.
Image& pitchMirror(Scene& scene, int theme) {
    constexpr float kPitchHeight = 70;
    Image& mirror = createImage(scene, fmt::format("campo_{}.png", theme), scene._W, kPitchHeight);
    mirror.setPosition(scene._W / 2, scene._H - 50 + kPitchHeight);
    mirror.setYScale(-1);
    return mirror;
}

}  // namespace

LevelArcade::LevelArcade(Group& view, game::Game& game) : ArcadeLivesGame(view, game) {
    const int theme = game.db.ambienceInUse().background;
    game::fullScreenImage(*this, fmt::format("background_{}.png", theme));
    pitchMirror(*this, theme);
    const WorldBody campo = ground(*this, theme);
    campo.node.setPosition(_W / 2, _H - 50);
    play::goalLine(*this, {_W - 34, _H - 150, _W - 30, _H - 55});
    const WorldBody preRete = creaPreRete(*this);
    putInPlay(creaPallina222(*this, _W / 2, 200, theme));
    // The ball passes behind the goal, and the trail over it.
    Porta& porta = creaPorta(*this);
    porta.setLeft(_W - 55);
    porta.setBottom(_H - 63);
    porta_ = &porta;
    preRete.node.setPosition(porta.position());
    addTrailLayer();
    play::crossbarEnd(*this, {porta.box().left, porta.box().top});
    begin({.pausePanel = creaBackColor3, .pitchSound = campo.sound});
}

void LevelArcade::shakeNet(float vx) {
    // Every ball that reaches the net shakes it, however slow.
    porta_->setSequence(*play::netShake(vx, -std::numeric_limits<float>::infinity()));
    porta_->shake();
    sounds_.play("rete", channels_.net);
}

}  // namespace scenes
