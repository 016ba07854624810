/*
 * Plays one side's balls of a challenge match and hands in the score. The referee's kick-off
 * serves the first ball, after which `shots_` reports back: a goal only adds points, while a ball
 * that has left is counted and brings on the next serve or the end. `fineGame` then stops play,
 * passes on the result and slides in a closing panel, whose callback changes the scene.
 */
#include "scenes/match/level_sfida.hpp"

#include "kit/match/match_panels.hpp"
#include "play/whistles.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr int kBalls = 10;
constexpr play::ServeStyle kFromAnywhere{};

std::string nativeSound(const game::Game& game, const std::string& stem) {
    return stem + (game.androidServices() ? ".mp3" : ".caf");
}

play::ShotStyle matchStyle(const game::Game& game) {
    return {.fullPowerAbove = 1000,
            .needsScreenLayer = false,
            .kickSound = nativeSound(game, "rimbalzo_terra"),
            .slowestNetShake = 10,
            .smokeRange = 1900,
            .multiplierFrom = {0, 0}};
}

}  // namespace

// Without a match id in `loading` the id is 0, and the scene is still built.
LevelSfida::LevelSfida(Group& view, game::Game& game)
    : Scene(view, game),
      id_partita_(game.loading.id_partita.value_or(0)),
      me_(game.loading.me),
      theme_(play::playableTheme(game)),
      texts_(game.db.get_testi_sfida(language)),
      field_(*this, theme_, nativeSound(game, "rimbalzo_traversa")),
      inPlay_(*this, field_, theme_, play::parkingPlace(kFromAnywhere, {_W, _H})),
      shots_(*this, field_, inPlay_, matchStyle(game), shotCalls()),
      scoreGroup_(creaGruppoPuntiSfida(*this, 0, game.db.scoreTexts(language))),
      time_(creaGruppoMaxPalloni(*this, theme_, kBalls, "ball_sound.mp3", *this)),
      hud_(*this, scoreGroup_, 5, time_),
      referee_(*this, shots_.swipe, hud_, refereeCalls()) {
    field_.background2.raise(-_H);
}

play::Shots::Calls LevelSfida::shotCalls() {
    return {.onGoal = [this](int points, Vec2 place) { scoreGoal(points, place); },
            .onOut = [this] { ballLeft(); }};
}

play::Referee::Calls LevelSfida::refereeCalls() {
    return {
        .onKickOff = [this] { inPlay_.serve(play::firstServe(kFromAnywhere, runtime().screen())); },
        .buildPauseGroup = [this]() -> PauseGroup& {
            // The match is read when the pause panel is built, not when the scene starts.
            return creaPauseGroupSfida(*this, partita(), texts_);
        }};
}

data::Partita LevelSfida::partita() const {
    // An id the database doesn't know gives a default match, so the panels still have something to
    // show.
    return game.db.get_partita(id_partita_).value_or(data::Partita{});
}

void LevelSfida::scoreGoal(int points, Vec2 place) {
    score_ += points;
    play::floatPoints(*this, points, place);
    scoreGroup_.setPunti(score_);
}

void LevelSfida::ballLeft() {
    // Counted before the test: the marker row gets 1 for the first ball, and after the tenth 10 <
    // 10 fails, so the match ends.
    time_.setError(++ballsUsed_);
    if (ballsUsed_ < kBalls) {
        inPlay_.serve(play::nextServe(kFromAnywhere, {_W, _H}, runtime().random()));
    } else {
        fineGame();
    }
}

void LevelSfida::fineGame() {
    referee_.fullTime();
    // Handed in before `partita()` is read below, so any change this call makes to the stored
    // match reaches the panel.
    game.online.finishMatch(id_partita_, me_, score_);

    Gruppo& fineGroup =
        creaFineGroupSfida(*this, partita(), texts_, [this] { cambiaScena("prova_facebook3"); });
    // Waits one screen height below its goal: with `_H` at 320 it goes from 480 to 160 once the
    // whistle calls back.
    fineGroup.setPosition(_W / 2, _H + _H / 2);
    play::finalWhistle(*this, [this, &fineGroup] { tween(fineGroup).to({.y = _H / 2}, 300ms); });
}

void LevelSfida::cambiaScena(const std::string& target) {
    referee_.dismiss();
    game.loading.setAlpha(1);
    // The real target travels in `loading.scene`; the runtime itself is sent to "cambiaScena", and
    // only after the fade has ended.
    game.loading.scene = target;
    tween(*this).to({.alpha = 0}, 200ms).then([this] {
        game.online.facebook.sincronizza_band = false;
        runtime().scenes().change("cambiaScena");
    });
}

}  // namespace scenes
