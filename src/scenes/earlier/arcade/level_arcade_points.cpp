#include "scenes/earlier/arcade/level_arcade_points.hpp"

#include "kit/arcade/net.hpp"
#include "kit/panel.hpp"
#include "play/ambience_pitch.hpp"
#include "play/goal_sensor.hpp"

namespace scenes {
namespace {

using namespace kit;

Image& whistleBack(Scene& scene) {
    Image& back =
        at(createImage(scene, "ambience/fischio_back.png", 200, 200), scene._W / 2, scene._H / 2);
    back.setScale(0.7F);
    back.setAlpha(0);
    return back;
}

}  // namespace

LevelArcadePoints::LevelArcadePoints(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      ambience_(game.db.ambienceInUse()),
      stored_{.record = game.db.record(data::RecordRow::ArcadePoints),
              .bestShot = game.db.total(data::TotalRow::BestShot),
              .modeTotal = game.db.total(data::TotalRow::Arcade),
              .overallTotal = game.db.allModesGoals()},
      errorBallPeriod_(runtime().random().between(rules_.shortestPeriod, rules_.longestPeriod)),
      counters_{.bestShot = stored_.bestShot},
      background_(play::ambienceImage(*this, "background", ambience_.background)),
      campo_(play::ambienceField(*this, ambience_.campo, 0.5F)),
      linee_campo_(play::pitchLines(*this, rgb(255, 255, 200))),
      porta_(add<play::GoalLayer>("porta", ambience_.porta, ambience_.anim)),
      rect_(play::goalLine(
          *this, {_W - _W / 7, _H / 2 + _H / 20, _W - _W / 7 + 10, _H / 2 + _H / 20 + 90})),
      rete_(creaRete(*this)),
      pre_rete_(creaPreRete(*this)),
      balls_(add<Group>()),
      traversa_(creaTraversa(*this)),
      meta_porta_(add<play::GoalLayer>("meta_porta", ambience_.porta, ambience_.anim)),
      ground_(play::ambiencePitchBody(*this, sounds_.file("rimbalzo_terra"))),
      hudLayer_(add<Group>()),
      hud_(*this, hudLayer_, sounds_, channels_.error, stored_.record, stored_.bestShot),
      fischio_back_(whistleBack(*this)),
      fischio_(at(createImage(*this, "fischietto.png", 100, 70), _W + 50, _H / 2)),
      pauseGroup_(*this, creaBackColor3, {.buttonGap = 75, .darkBackdrop = true}),
      fineGroup_(add<CountUpPanel>(CountUpPanelLook{},
                                   CountUpPanel::Totals{.overall = stored_.overallTotal,
                                                        .mode = stored_.modeTotal,
                                                        .record = stored_.record})),
      sblocLayer_(add<Group>()),
      top_(add<Group>()),
      tracker_(*this),
      swipe_(*this, top_),
      toggles_(
          *this, pauseGroup_.group, tracker_, sounds_,
          {.sound = {_W / 2 - 30, _H / 2 - 50}, .music = {_W / 2 + 30, _H / 2 - 50}, .size = 40}),
      pauseMenu_(pauseGroup_, toggles_, tracker_),
      unlocks_(sblocLayer_,
               {.db = game.db, .topLayer = top_, .explosion = sounds_.file("explosion")}, tracker_,
               {.opening =
                    [this](bool queued) {
                        if (!fineBandTran_) pausaGame(false);
                        if (queued) tween(fineGroup_).to({.alpha = 0.1}, 200ms);
                    },
                .finished =
                    [this] {
                        tween(fineGroup_).to({.alpha = 1}, 200ms);
                        fineSbloc();
                    }}),
      exit_(*this) {
    runtime().physics().start();
    game.stopThemeSong();
    for (const char* stem : {"beep", "effetto_crash", "explosion", "error", "error_off", "rete",
                             "fischio_finale", "fischio", "rimbalzo_terra", "rimbalzo_traversa"}) {
        sounds_.preload(stem);
    }
    pre_rete_.node.setPosition(rect_.node.position());
    traversa_.node.setPosition(_W - _W / 6 - _W / 200, _H - _H / 3 - _H / 7 - _H / 300);
    traversa_.body.rename("Traversa");

    ball_ = std::make_unique<play::SwipeBall>(
        balls_, Vec2{_W, -40},
        play::SwipeBallLook{.kind = ballKindOf(game.db, ambience_.ball), .ringAlpha = 1});
    ball_->ball.body.setVelocity({-300, 0});

    swipe_.onStretch = [this](const Touch& touch, Vec2 anchor) { stretch(touch, anchor); };
    attachPlay();
    listenToPauseButton();
    game.loading.setAlpha(0);
}

}  // namespace scenes
