#include "scenes/earlier/arcade/level_arcade_older.hpp"

#include "kit/arcade/digits.hpp"
#include "kit/arcade/milestones.hpp"
#include "kit/arcade/net.hpp"
#include "play/ambience_pitch.hpp"
#include "play/goal_sensor.hpp"
#include "play/press.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr Color kGold = rgb(232, 174, 11);

Color lineColour(const data::LineColor& colour) {
    return rgb(static_cast<int>(colour.red), static_cast<int>(colour.green),
               static_cast<int>(colour.blue), static_cast<int>(colour.alpha));
}

/// One of the four copies of the pitch, off by a little, whose overlap blurs it behind the
/// panels. They draw nothing until they are faded in.
Group& blurCopy(Scene& scene, const data::Ambience& ambience, Color lines, Vec2 offset) {
    Group& copy = scene.add<Group>();
    play::ambienceImage(copy, "background", ambience.background);
    play::ambienceField(copy, ambience.campo, 1);
    play::pitchLines(copy, lines);
    play::ambienceImage(copy, "porta", ambience.porta);
    play::ambienceImage(copy, "meta_porta", ambience.porta);
    copy.setPosition(offset);
    copy.setAlpha(0);
    return copy;
}

TextObject& scoreLine(Group& layer, const std::string& words, float size) {
    return creaTextGoal(layer, words, size, kGold);
}

/// Its left edge at `left`, its centre at `y`.
template <class Piece>
Piece& leftAt(Piece& piece, float left, float y) {
    piece.setPosition(left + piece.width() * piece.xScale() / 2, y);
    return piece;
}

}  // namespace

LevelArcadeOlder::LevelArcadeOlder(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      ambience_(game.db.ambienceInUse()),
      stored_{.record = game.db.record(data::RecordRow::ArcadeGoals),
              .modeTotal = game.db.total(data::TotalRow::Arcade),
              .overallTotal = game.db.allModesGoals()},
      errorBallPeriod_(runtime().random().between(rules_.shortestPeriod, rules_.longestPeriod)),
      background_(play::ambienceImage(*this, "background", ambience_.background)),
      campo_(play::ambienceField(*this, ambience_.campo, 1)),
      linee_campo_(play::pitchLines(*this, lineColour(game.db.lineColor()))),
      porta_(add<play::GoalLayer>("porta", ambience_.porta, ambience_.anim)),
      rect_(play::goalLine(
          *this, {_W - _W / 7, _H / 2 + _H / 20, _W - _W / 7 + 10, _H / 2 + _H / 20 + 130})),
      rete_(creaRete(*this)),
      pre_rete_(creaPreRete(*this)),
      balls_(add<Group>()),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      meta_porta_(add<play::GoalLayer>("meta_porta", ambience_.porta, ambience_.anim)),
      blur_{&blurCopy(*this, ambience_, lineColour(game.db.lineColor()), {-2, -2}),
            &blurCopy(*this, ambience_, lineColour(game.db.lineColor()), {2, 2}),
            &blurCopy(*this, ambience_, lineColour(game.db.lineColor()), {2, -2}),
            &blurCopy(*this, ambience_, lineColour(game.db.lineColor()), {-2, 2})},
      ground_(play::ambiencePitchBody(*this, sounds_.file("rimbalzo_terra"))),
      hudLayer_(add<Group>()),
      marks_(hudLayer_, _H, sounds_, channels_.error, play::kOlderErrorMarks),
      points_text_(leftAt(scoreLine(hudLayer_, "Points: 0", 38), 5, 0)),
      goals_text_(scoreLine(hudLayer_, "Goals: 0", 22)),
      best_text_(createImage(hudLayer_, "best_text.png", 165, 34.65F)),
      goals_best_(createPuntiImage2(hudLayer_, stored_.record, 2, false)),
      pausa_(at(createImage(hudLayer_, "tasto_pausa.png", 50, 50), _W - 30, 30)),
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
      slide_(_W, pausa_),
      tracker_(*this),
      trail_(*this, strGroup_),
      toggles_(*this, pauseGroup_.group, tracker_, sounds_,
               {.sound = {_W / 2 - 30, _H / 2 - 40}, .music = {_W / 2 + 30, _H / 2 - 40}}),
      pauseMenu_(pauseGroup_, toggles_, tracker_),
      unlocks_(sblocLayer_, unlockLook(top_, 30), tracker_,
               {.opening = [this](bool) { pausaGame(false); }, .finished = [this] { fineSbloc(); }},
               &sbloc_),
      exit_(*this) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    for (const char* stem : {"error", "error_off", "rete", "fischio_finale", "fischio",
                             "rimbalzo_terra", "rimbalzo_traversa", "explosion"}) {
        sounds_.preload(stem);
    }
    creaImmagineTrasparente(strGroup_);
    pre_rete_.node.setPosition(rect_.node.position());
    traversa_.node.setPosition(_W - _W / 6 - _W / 200, _H - _H / 3 - _H / 7 - _H / 300);
    traversa_.body.rename("Traversa");

    // The HUD in its places in play, then out of sight until the countdown ends.
    points_text_.setY(5 + points_text_.height() / 2);
    leftAt(goals_text_, 5, points_text_.y() + points_text_.height() / 2 + goals_text_.height() / 3);
    best_text_.setScale(0.75F);
    leftAt(best_text_, 5, goals_text_.y() + goals_text_.height() / 2 + 5 + 0.75F * 34.65F / 2);
    goals_best_.setScale(0.6F);
    leftAt(goals_best_, best_text_.x() + best_text_.width() * 0.75F / 2 + 5, best_text_.y());
    for (Node* piece : marks_.pieces()) slide_.add(*piece);
    for (Node* piece : {static_cast<Node*>(&points_text_), static_cast<Node*>(&goals_text_),
                        static_cast<Node*>(&best_text_), &goals_best_}) {
        slide_.add(*piece);
    }
    slide_.startOut();
    fischio_.setScale(2);
    fischio_.setAlpha(0);

    ball_ = std::make_unique<play::SwipeBall>(
        balls_, Vec2{_W, -40},
        play::SwipeBallLook{.kind = ballKindOf(game.db, ambience_.ball),
                            .ringAlpha = 1,
                            .errorRing = "cerchio4.png",
                            .sinksOnlyLow = true});
    ball_->ball.body.setVelocity({-200, 0});

    // Wrapped to stay clear of the goal, which starts at about 0.8 of the width.
    TextObject& text = creaTextGoalWidth(top_, "Tap on your screen when you are ready to START", 20,
                                         kGold, 0.6F * _W)
                           .centreLines();
    text_ = at(text, _W / 2, _H / 2);
    tracker_.onRelease = [this] { start(); };
    attachPlay();
    listenToPauseButton();
    for (play::Destination* button : {&fineGroup_.menu, &fineGroup_.retry}) {
        endButtons_.push_back(play::pressToAct(tracker_, button->node, [this, button] {
            play::cancelAll(endButtons_);
            tween(button->node).to({.scale = 1}, 100ms).then([this, button] {
                cambiaScena(button == &fineGroup_.menu ? "menu" : "level_arcade_retry");
            });
        }));
    }
    game.loading.setAlpha(0);
}

}  // namespace scenes
