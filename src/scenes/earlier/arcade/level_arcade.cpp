#include "scenes/earlier/arcade/level_arcade.hpp"

#include <fmt/core.h>

#include "kit/panel.hpp"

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

LevelArcade::LevelArcade(Group& view, game::Game& game)
    : ArcadeLivesGame(view, game),
      theme_(game.db.ambienceInUse().background),
      background_(game::fullScreenImage(*this, fmt::format("background_{}.png", theme_))),
      underPitch_(pitchMirror(*this, theme_)),
      campo_(ground(*this, theme_)),
      rect_(play::goalLine(*this, {_W - 34, _H - 150, _W - 30, _H - 55})),
      pre_rete_(creaPreRete(*this)),
      inPlay_(*this, creaPallina222(*this, _W / 2, 200, theme_)),
      porta_(creaPorta(*this)),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      errGroup_(creaGruppoErrori(*this, rules_.lives, "error.mp3", *this)),
      scoreGroup_(creaGruppoPunti(*this, rules_.startPoints, rules_.startGoals, record_)),
      hud_(*this, scoreGroup_, 5, errGroup_, 5),
      fischio_(createImage(*this, "fischietto.png", 150, 105)),
      pauseGroup_(*this, creaBackColor3) {
    campo_.node.setPosition(_W / 2, _H - 50);
    porta_.setLeft(_W - 55);
    porta_.setBottom(_H - 63);
    pre_rete_.node.setPosition(porta_.position());
    traversa_.node.setPosition(porta_.box().left, porta_.box().top);
    traversa_.body.rename("Traversa");
    inPlay_.ball.body.setVelocity({-200, 0});
    inPlay_.c.setAlpha(1);
    begin({.inPlay = inPlay_,
           .strGroup = strGroup_,
           .campo = campo_,
           .errGroup = errGroup_,
           .scoreGroup = scoreGroup_,
           .hud = hud_,
           .fischio = fischio_,
           .pauseGroup = pauseGroup_});
}

void LevelArcade::shakeNet(float vx) {
    porta_.setSequence(vx > 500   ? Porta::Shake::Forte
                       : vx > 100 ? Porta::Shake::Medio
                                  : Porta::Shake::Piano);
    porta_.shake();
    sounds_.play("rete", channels_.net);
}

}  // namespace scenes
