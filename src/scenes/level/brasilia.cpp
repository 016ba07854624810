/*
 * Runs one level from kick-off to the change of scene. The constructor reads the chosen level,
 * spends any help and builds the parts of play; from then on control arrives through callbacks.
 * The referee starts the first ball, the shots and obstacles report what a ball does, and a ball
 * that leaves leads to either the next serve or the end of the game. `tally_` gathers the results,
 * while `livello_` and `starsBefore_` keep the state from before this play.
 */
#include "scenes/level/brasilia.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "data/content_bounds.hpp"
#include "scenes/level/level_cards.hpp"

namespace scenes {
namespace {

using namespace kit;

// Falls back to the first level both when no id was chosen and when the chosen id has no row. The
// first level itself must exist, or `value()` throws.
data::Livello chosenLevel(const game::Game& game) {
    const auto chosen = game.db.get_livello(game.loading.id.value_or(data::kFirstLevel));
    data::Livello livello = chosen ? *chosen : game.db.get_livello(data::kFirstLevel).value();
    if (!data::canBuild(game.db, livello)) {
        throw std::runtime_error(fmt::format("level {} is damaged in the saved game", livello.id));
    }
    return livello;
}

// The training level takes its theme from the player's progress; others take it from the stage
// they belong to, whose row must exist.
int themeOf(const game::Game& game, const data::Livello& livello) {
    if (livello.id == data::kTrainingLevel) return play::playableTheme(game);
    return game.db.get_stato_percorso(livello.stato).value().tema;
}

play::ObstacleChoice obstaclesOf(const data::Livello& livello) {
    play::ObstacleChoice choice{.guanto = livello.guanto, .eye = livello.eye};
    // `muro` is left at its default unless the level has a wall, so a stored height alone does not
    // raise one.
    if (livello.muro) choice.muro = static_cast<float>(livello.muro_h);
    return choice;
}

/// Spends the help that the player chose, if any, and returns what it adds to the limit.
int takeHelp(game::Game& game, data::LimitType type) {
    if (!game.loading.aiuto || type == data::LimitType::None) return 0;
    // The help was promised, even if it cannot be written down.
    static_cast<void>(game.db.spendHelp(type));
    return data::helpBonus(type);
}

}  // namespace

// Members are built in the order the header declares them, and several lean on earlier ones:
// `theme_` on `livello_`, `hud_` on `limit_`, `referee_` on `shots_` and `hud_`. `tally_.shot`
// starts from the saved best, so it can only be raised in this play.
Brasilia::Brasilia(Group& view, game::Game& game)
    : Scene(view, game),
      livello_(chosenLevel(game)),
      starsBefore_(game.loading.last_stars),
      theme_(themeOf(game, livello_)),
      errorBallPeriod_(runtime().random().between(3, 7)),
      tally_{.shot = livello_.shot},
      field_(*this, theme_, "rimbalzo_traversa.mp3"),
      inPlay_(*this, field_, theme_, play::parkingPlace(serveStyle(), {_W, _H})),
      shots_(*this, field_, inPlay_, {}, shotCalls()),
      obstacles_(*this, field_, inPlay_, theme_, obstaclesOf(livello_),
                 [this](int points, Vec2 place) { hitEye(points, place); }),
      scoreGroup_(creaGruppoPuntiBest(*this, 0, livello_.shot, livello_.points,
                                      game.db.scoreTexts(language))),
      limit_(*this, livello_.type, static_cast<int>(livello_.limit) + takeHelp(game, livello_.type),
             theme_),
      hud_(*this, scoreGroup_, 0, limit_.display()),
      referee_(*this, shots_.swipe, hud_, refereeCalls()) {
    if (sound) {
        runtime().audio().loop(*this, fmt::format("song_theme_{}.mp3", theme_), {.volume = 0.6F});
    }
    game.online.requestLevelResults(livello_.file);
    field_.background2.raise(-_H);
}

// These callbacks reach members such as `limit_` that are built after `shots_`, so they must not
// run during construction.
play::Shots::Calls Brasilia::shotCalls() {
    return {.onGoalLine = [this] { reachGoalLine(); },
            .onCrossbar = [this] { hitCrossbar(); },
            .onGoal = [this](int points, Vec2 place) { scoreGoal(points, place); },
            .onOut = [this] { ballLeft(); }};
}

play::Referee::Calls Brasilia::refereeCalls() {
    return {.onKickOff = [this] { kickOff(); },
            .buildPauseGroup = [this]() -> PauseGroup& { return buildPauseGroup(); },
            .onPlay = [this](bool on) { limit_.setRunning(on); }};
}

void Brasilia::kickOff() {
    inPlay_.serve(play::firstServe(serveStyle(), {_W, _H}));
    if (livello_.id == data::kFirstLevel) explainKickOff(*this, field_.porta.box());
}

void Brasilia::creaPalla() {
    // `ballLeft` has already counted the last ball here. With a period of 4, error balls follow
    // the 4th and 8th balls, so they are the 5th and 9th; the kick-off ball is served elsewhere
    // and is never one.
    const bool errorBall = livello_.palla_err && limit_.ballsUsed() % errorBallPeriod_ == 0;
    inPlay_.serve(play::nextServe(serveStyle(), {_W, _H}, runtime().random()), errorBall);
    if (livello_.id == data::kFirstLevel) explainNewBall(*this, field_.porta.box(), errorBall);
}

PauseGroup& Brasilia::buildPauseGroup() {
    LevelPauseGroup& panel = creaPauseGroup(*this, game.db, starsBefore_, livello_, language);
    pressable(panel.menu, Layer::Screen, [this] { cambiaScena("mappa"); });
    // Retry enters this same scene again, and as `loading.id` is untouched it plays the same
    // level.
    pressable(panel.retry, Layer::Screen, [this] { cambiaScena("brasilia"); });
    return panel;
}

void Brasilia::cambiaScena(const std::string& target) {
    referee_.dismiss();
    game.loading.scene = target;
    // Help lasts for one play; left set, it would be spent again by the next level.
    game.loading.aiuto = false;
    field_.background2.leave({.scene = "cambiaScena", .y = 0, .lastly = [this] {
                                  game.submitHighScores();
                                  game.online.facebook.sincronizza_band = false;
                              }});
}

}  // namespace scenes
