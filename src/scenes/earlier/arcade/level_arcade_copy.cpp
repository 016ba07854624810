#include "scenes/earlier/arcade/level_arcade_copy.hpp"

#include "kit/arcade/arcade_ball.hpp"
#include "kit/arcade/net.hpp"
#include "kit/panel.hpp"
#include "play/ambience_pitch.hpp"

namespace scenes {

using namespace kit;
using play::ambienceImage;
using play::shadowLine;

LevelArcadeCopy::LevelArcadeCopy(Group& view, game::Game& game)
    : ArcadeLivesGame(view, game),
      ambience_(game.db.ambienceInUse()),
      background_(ambienceImage(*this, "background", ambience_.background)),
      campo_(ambienceImage(*this, "campo", ambience_.campo)),
      porta_(add<play::GoalLayer>("porta", ambience_.porta, ambience_.anim)),
      rect_(play::goalLine(
          *this, {_W - _W / 7, _H / 2 + _H / 20, _W - _W / 7 + 10, _H / 2 + _H / 20 + 130})),
      rete_(creaRete(*this)),
      pre_rete_(creaPreRete(*this)),
      om_t_(at(createImage(*this, "ball_om_terra.png", 35, 24), _W, shadowLine(_H))),
      ball_(creaPallina(*this, _W, -40, ballKindOf(game.db, ambience_.ball))),
      om_(at(createImage(*this, "ball_om.png", 30, 30), _W, 0)),
      inPlay_(*this, ball_, {.ringTurnsPerHit = 1, .ambienceDrag = true}),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      meta_porta_(add<play::GoalLayer>("meta_porta", ambience_.porta, ambience_.anim)),
      ground_(play::ambiencePitchBody(*this, sounds_.file("rimbalzo_terra"))),
      errGroup_(creaGruppoErrori(*this, rules_.lives, "error.mp3", *this)),
      scoreGroup_(creaGruppoPunti(*this, rules_.startPoints, rules_.startGoals, record_)),
      hud_(*this, scoreGroup_, 5, errGroup_, 5),
      fischio_(createImage(*this, "fischietto.png", 150, 105)),
      pauseGroup_(*this, creaBackColor2) {
    pre_rete_.node.setPosition(rect_.node.position());
    traversa_.node.setPosition(_W - _W / 6 - _W / 160, _H - _H / 3 - _H / 7 - _H / 300);
    traversa_.body.rename("Traversa");
    ball_.body.setVelocity({-200, 0});
    inPlay_.c.setAlpha(1);
    begin(
        {.inPlay = inPlay_,
         .strGroup = strGroup_,
         .campo = ground_,
         .errGroup = errGroup_,
         .scoreGroup = scoreGroup_,
         .hud = hud_,
         .fischio = fischio_,
         .pauseGroup = pauseGroup_,
         .trail = {.grow = 200ms, .scale = 1, .fadeAfter = 200ms, .fade = 400ms, .drift = outExpo},
         .toggles =
             play::AudioToggles::Places{{_W / 2 - 30, _H / 2 - 40}, {_W / 2 + 30, _H / 2 - 40}}});
}

void LevelArcadeCopy::shakeNet(float /*vx*/) {
    if (ambience_.anim != 1) return;
    porta_.play();
    sounds_.play("rete", channels_.net);
    meta_porta_.play();
}

void LevelArcadeCopy::flyBall() {
    ArcadeLivesGame::flyBall();
    om_.setPosition(ball_.position());
    om_t_.setX(ball_.x());
    om_.setAlpha(ball_.alpha());
    om_t_.setAlpha(ball_.alpha());
    const float gap = om_t_.y() - ball_.y();
    if (gap > 0) om_t_.setScale(std::clamp(1 / (gap / 100 + 0.9F), 0.2F, 1.0F));
}

}  // namespace scenes
