#include "scenes/earlier/arcade/level_arcade_copy.hpp"

#include "kit/arcade/arcade_ball.hpp"
#include "kit/arcade/net.hpp"
#include "kit/level/presentation_balls.hpp"
#include "kit/panel.hpp"
#include "play/ambience_pitch.hpp"
#include "play/goal_sensor.hpp"

namespace scenes {

using namespace kit;
using play::ambienceImage;

LevelArcadeCopy::LevelArcadeCopy(Group& view, game::Game& game) : ArcadeLivesGame(view, game) {
    const data::Ambience ambience = game.db.ambienceInUse();
    netShakes_ = ambience.anim == 1;
    ambienceImage(*this, "background", ambience.background);
    ambienceImage(*this, "campo", ambience.campo);
    porta_ = &add<play::GoalLayer>("porta", ambience.porta, ambience.anim);
    const WorldBody rect = play::goalLine(
        *this, {_W - _W / 7, _H / 2 + _H / 20, _W - _W / 7 + 10, _H / 2 + _H / 20 + 130});
    creaRete(*this);
    creaPreRete(*this).node.setPosition(rect.node.position());
    // The first ball waits out of sight above the top-right corner.
    Image& groundShadow = creaOmbraTerreno(*this, _W);
    Ball& ball = creaPallina(*this, _W, -40, ballKindOf(game.db, ambience.ball));
    shadows_.emplace(play::BallShadows{.om_t = groundShadow, .om = creaOmbra(*this, _W, 0)});
    // Where the first arcade's ring spins up three steps a crossbar hit, this one's spins up one;
    // and its air holds a high ball longer.
    putInPlay(ball, {.ringTurnsPerHit = 1, .ambienceDrag = true});
    addTrailLayer();
    // A little further left than the later ambience scenes' crossbar, at _W / 200.
    play::crossbarEnd(*this, {_W - _W / 6 - _W / 160, _H - _H / 3 - _H / 7 - _H / 300});
    meta_porta_ = &add<play::GoalLayer>("meta_porta", ambience.porta, ambience.anim);
    const WorldBody pitch = play::ambiencePitchBody(*this, sounds_.file("rimbalzo_terra"));
    // A trail of its own, which grows in half the first arcade's time and fades for twice as long.
    begin(
        {.pausePanel = creaBackColor2,
         .pitchSound = pitch.sound,
         .trail = {.grow = 200ms, .scale = 1, .fadeAfter = 200ms, .fade = 400ms, .drift = outExpo},
         .toggles = play::AudioToggles::Places{.sound = {_W / 2 - 30, _H / 2 - 40},
                                               .music = {_W / 2 + 30, _H / 2 - 40},
                                               .musicBackOn = 60}});
}

void LevelArcadeCopy::shakeNet(float /*vx*/) {
    if (!netShakes_) return;
    porta_->play();
    sounds_.play("rete", channels_.net);
    meta_porta_->play();
}

void LevelArcadeCopy::flyBall() {
    ArcadeLivesGame::flyBall();
    shadows_->follow(inPlay().ball);
}

}  // namespace scenes
