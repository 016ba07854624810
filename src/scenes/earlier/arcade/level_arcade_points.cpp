/*
 * Puts the points arcade together and sets it going. The stored totals are read once and shared
 * out to the hud, the counters and the end panel. The parts don't know the scene: they report
 * touches, contacts and lost balls through callbacks, and the flow gets hooks for clearing the
 * screen, serving the next ball and ending the game. The constructor's body then starts the
 * physics, serves the first ball and only at the end takes the loading picture away.
 */
#include "scenes/earlier/arcade/level_arcade_points.hpp"

#include "engine/runtime.hpp"
#include "kit/panel.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The points arcade's balls: the first comes in level, the others faster on a tablet.
const play::BallStreamFigures kBalls{.firstVelocity = {-300, 0}, .serves = play::kPointsServe};

// Centred behind the whistle's place, slightly shrunk and unseen until it is faded in.
Image& whistleBack(Scene& scene) {
    Image& back =
        at(createImage(scene, "ambience/fischio_back.png", 200, 200), scene._W / 2, scene._H / 2);
    back.setScale(0.7F);
    back.setAlpha(0);
    return back;
}

}  // namespace

// Members are built in the order in which the class declares them, whatever the order of this
// list. What is lent must come before its borrower: `goalBack_` before `goalFront_`, `hud_` before
// `errors_`, `toggles_` before `pauseMenu_`. The callbacks may name `flow_` and `unlocks_`, which
// come later, because they use them only when called; none may be called before those are built.
LevelArcadePoints::LevelArcadePoints(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      ambience_(game.db.ambienceInUse()),
      stored_{.record = game.db.record(data::RecordRow::ArcadePoints),
              .bestShot = game.db.total(data::TotalRow::BestShot),
              .modeTotal = game.db.total(data::TotalRow::Arcade),
              .overallTotal = game.db.allModesGoals()},
      errorBalls_(runtime().random(), rules_.errorPeriods),
      counters_{.bestShot = stored_.bestShot},
      goalBack_(*this, ambience_, {.sensorHeight = 90}),
      ballLayer_(add<Group>()),
      goalFront_(*this, goalBack_, ambience_, sounds_.file("rimbalzo_terra")),
      hudLayer_(add<Group>()),
      hud_(*this, hudLayer_, sounds_, channels_.error, stored_.record, stored_.bestShot),
      errors_(hud_.marks, rules_.errors),
      fischio_back_(whistleBack(*this)),
      fischio_(at(createImage(*this, "fischietto.png", 100, 70), _W + 50, _H / 2)),
      pauseGroup_(*this, creaBackColor3, {.buttonGap = 75, .darkBackdrop = true}),
      fineGroup_(add<CountUpPanel>(CountUpPanelLook{},
                                   CountUpPanel::Totals{.overall = stored_.overallTotal,
                                                        .mode = stored_.modeTotal,
                                                        .record = stored_.record})),
      sblocLayer_(add<Group>()),
      top_(add<Group>()),
      balls_(*this, ballLayer_, kBalls, ballKindOf(game.db, ambience_.ball), sounds_,
             channels_.kick,
             {.touched = [this](const Touch& touch) { touchBall(touch); },
              .contacts = goalFront_.contacts(
                  sounds_, channels_, [this](const Contact& contact) { crossLine(contact); },
                  [this](bool counted) {
                      // A hit reported as not counted leaves the number alone.
                      if (counted) ++counters_.crossbarHits;
                  }),
              .left = [this](bool costs) { flow_.ballLeft(costs); }}),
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
                        // When `fineBandTran_` is set, the flow is left as it is.
                        if (!fineBandTran_) flow_.pause(false);
                        // Dimmed almost to nothing behind a queued unlock, but not quite hidden.
                        if (queued) tween(fineGroup_).to({.alpha = 0.1}, 200ms);
                    },
                .finished =
                    [this] {
                        // This callback is not told whether the unlock was queued, so the panel is
                        // brought to full alpha either way.
                        tween(fineGroup_).to({.alpha = 1}, 200ms);
                        fineSbloc();
                    }}),
      flow_(*this,
            {.balls = balls_, .menu = pauseMenu_, .errors = errors_, .pauseButton = hud_.pausa},
            {.retryScene = "level_arcade_points_retry", .backdrop = 0.4F},
            {.hudOut = [this] { hud_.liberaSchermo(); },
             .hudIn = [this] { hud_.occupaSchermo(); },
             .next = [this] { creaPalla(); },
             .end = [this] { endGame(); },
             .leaving =
                 [this] {
                     // The unlocks and the swipe are the scene's own, so leaving has to stop them
                     // here.
                     unlocks_.stop();
                     swipe_.stop();
                 }}) {
    // They stay running, so the first ball comes in without a tap; the older arcade pauses them at
    // this point until its countdown is over.
    runtime().physics().start();
    game.stopThemeSong();
    // Loaded ahead, so that the first whistle or bounce need not wait for its file.
    for (const char* stem : {"beep", "effetto_crash", "explosion", "error", "error_off", "rete",
                             "fischio_finale", "fischio", "rimbalzo_terra", "rimbalzo_traversa"}) {
        sounds_.preload(stem);
    }
    // Served before the stream is attached, so that a ball is already in play when the listening
    // starts.
    balls_.serveFirst();
    swipe_.onStretch = [this](const Touch& touch, Vec2 anchor) { stretch(touch, anchor); };
    balls_.attach();
    flow_.listenToPauseButton();
    // Last, so that what it uncovers is already built and listening.
    game.loading.setAlpha(0);
}

}  // namespace scenes
