#include "scenes/earlier/arcade/level_arcade_older.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/milestones.hpp"
#include "play/ambience_pitch.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The older arcade's balls: the first walks in, the others come slower than the points
/// arcade's, and a kicked ball that stops high on the goal stays there.
const play::BallStreamFigures kBalls{
    .firstVelocity = {-200, 0},
    .serves = play::kOlderServe,
    .look = {.ringAlpha = 0.8F, .errorRing = "cerchio4.png", .sinksOnlyLow = true}};

Color lineColour(const data::LineColor& colour) {
    return rgb(static_cast<int>(colour.red), static_cast<int>(colour.green),
               static_cast<int>(colour.blue), static_cast<int>(colour.alpha));
}

/// One of the four copies of the pitch, off by a little, whose overlap blurs it behind the
/// panels. They draw nothing until they are faded in.
Group* blurCopy(Scene& scene, const data::Ambience& ambience, Color lines, Vec2 offset) {
    Group& copy = scene.add<Group>();
    play::ambienceImage(copy, "background", ambience.background);
    play::ambienceField(copy, ambience.campo, 1);
    play::pitchLines(copy, lines);
    play::ambienceImage(copy, "porta", ambience.porta);
    play::ambienceImage(copy, "meta_porta", ambience.porta);
    copy.setPosition(offset);
    copy.setAlpha(0);
    return &copy;
}

}  // namespace

LevelArcadeOlder::LevelArcadeOlder(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      ambience_(game.db.ambienceInUse()),
      lines_(lineColour(game.db.lineColor())),
      stored_{.record = game.db.record(data::RecordRow::ArcadeGoals),
              .modeTotal = game.db.total(data::TotalRow::Arcade),
              .overallTotal = game.db.allModesGoals()},
      errorBalls_(runtime().random(), rules_.errorPeriods),
      // Its field is seen whole, in the player's line colour, and its goal line is taller.
      goalBack_(*this, ambience_, {.fieldAlpha = 1, .lines = lines_, .sensorHeight = 130}),
      ballLayer_(add<Group>()),
      strGroup_(add<Group>()),
      goalFront_(*this, goalBack_, ambience_, sounds_.file("rimbalzo_terra")),
      blur_{blurCopy(*this, ambience_, lines_, {-2, -2}),
            blurCopy(*this, ambience_, lines_, {2, 2}), blurCopy(*this, ambience_, lines_, {2, -2}),
            blurCopy(*this, ambience_, lines_, {-2, 2})},
      hudLayer_(add<Group>()),
      hud_(*this, hudLayer_, sounds_, channels_.error, stored_.record),
      errors_(hud_.marks, rules_.errors),
      fischio_(at(createImage(*this, "fischietto.png", 150, 105), _W / 2, _H / 2)),
      pauseGroup_(*this, creaBackColor2),
      fineGroup_(add<OlderEndPanel>(
          OlderEndPanel::Figures{.record = stored_.record,
                                 .overall = stored_.overallTotal,
                                 .overallMark = stepMilestone(stored_.overallTotal),
                                 .mode = stored_.modeTotal,
                                 .modeMark = stepMilestone(stored_.modeTotal)})),
      sblocLayer_(add<Group>()),
      sbloc_(sblocLayer_.add<BallUnlockGroup>(unlockLook(*this, 40))),
      top_(add<Group>()),
      stars_(top_),
      balls_(*this, ballLayer_, kBalls, ballKindOf(game.db, ambience_.ball), sounds_,
             channels_.kick,
             {.touched = [this](const Touch& touch) { touchBall(touch); },
              .contacts = goalFront_.contacts(
                  sounds_, channels_, [this](const Contact& contact) { crossLine(contact); }),
              .left = [this](bool costs) { flow_.ballLeft(costs); }}),
      tracker_(*this),
      trail_(*this, strGroup_),
      toggles_(*this, pauseGroup_.group, tracker_, sounds_,
               {.sound = {_W / 2 - 30, _H / 2 - 40},
                .music = {_W / 2 + 30, _H / 2 - 40},
                .musicBackOn = 60}),
      pauseMenu_(pauseGroup_, toggles_, tracker_),
      unlocks_(
          sblocLayer_, unlockLook(top_, 30), tracker_,
          {.opening = [this](bool) { flow_.pause(false); }, .finished = [this] { fineSbloc(); }},
          &sbloc_),
      flow_(*this,
            {.balls = balls_, .menu = pauseMenu_, .errors = errors_, .pauseButton = hud_.pausa},
            // Its pause panel darkens nothing behind it: the blurred copies of the pitch do.
            {.retryScene = "level_arcade_retry"},
            {.hudOut = [this] { liberaSchermo(); },
             .hudIn = [this] { occupaSchermo(); },
             .next = [this] { creaPalla(); },
             .end = [this] { endGame(); },
             .leaving =
                 [this] {
                     unlocks_.stop();
                     trail_.stop();
                 }}) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    for (const char* stem : {"error", "error_off", "rete", "fischio_finale", "fischio",
                             "rimbalzo_terra", "rimbalzo_traversa", "explosion"}) {
        sounds_.preload(stem);
    }
    creaImmagineTrasparente(strGroup_);
    fischio_.setScale(2);
    fischio_.setAlpha(0);
    balls_.serveFirst();

    // Wrapped to stay clear of the goal, which starts at about 0.8 of the width.
    TextObject& text = creaTextGoalWidth(top_, "Tap on your screen when you are ready to START", 20,
                                         kOlderGold, 0.6F * _W)
                           .centreLines();
    text_ = at(text, _W / 2, _H / 2);
    tracker_.onRelease = [this] { start(); };
    balls_.attach();
    flow_.listenToPauseButton();
    flow_.offerWayOut(fineGroup_.menu, fineGroup_.retry);
    game.loading.setAlpha(0);
}

}  // namespace scenes
