/*
 * Sets up what the arcade scenes share. The constructor reads the record, readies physics and
 * loads sounds; a derived scene then builds its pitch, calling putInPlay() and addTrailLayer() on
 * the way, and ends with begin(). That call needs both the ball and the trail layer, lays the
 * board on top, wires touch and pause, and leaves the game waiting for the first release.
 */
#include <fmt/core.h>

#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The crossbar hits of every kept game, for whoever reads the console.
void reportPosts(const data::Database& db) {
    data::Count posts = 0;
    data::Count errorPosts = 0;
    for (const data::HistoryRow& row : db.arcadeHistory()) {
        // Saturating, so a long history stops at the type's limit instead of overflowing.
        posts = data::saturatingAdd(posts, row.posts);
        errorPosts = data::saturatingAdd(errorPosts, row.error_posts);
    }
    fmt::print(stderr, "Arcade games kept: {} posts, {} error posts\n", posts, errorPosts);
}

/// Our font sets the message taller than the room above a ball that hangs under the screen's
/// centre, so it rises until it clears the ball's ring.
void liftClearOf(Node& message, const Node& ring) {
    constexpr float kGap = 6;
    const Box below = ring.box();
    const Box box = message.box();
    if (box.grown(kGap).overlaps(below))
        message.setY(message.y() - (box.bottom + kGap - below.top));
}

}  // namespace

ArcadeLivesGame::ArcadeLivesGame(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      record_(game.db.bestArcadePoints()),
      errorBalls_(runtime().random(), rules_.errorPeriods),
      counters_{.goals = rules_.startGoals, .points = rules_.startPoints},
      exit_(*this) {
    runtime().physics().start();
    // Paused straight after starting, so the bodies that the scene goes on to build stay still
    // until the countdown's end starts physics again.
    runtime().physics().pause();
    game.stopThemeSong();
    reportPosts(game.db);
    for (const char* stem :
         {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio", "fischio_finale"}) {
        sounds_.preload(stem);
    }
}

// The members are made in the order they are declared, which is also their stacking order; hud
// takes the score and error groups, so it has to come after them.
ArcadeLivesGame::Board::Board(ArcadeLivesGame& scene, play::ArcadePausePanel::PanelMaker panel)
    : errGroup(creaGruppoErrori(scene, scene.rules_.lives, "error.mp3", scene)),
      scoreGroup(
          creaGruppoPunti(scene, scene.rules_.startPoints, scene.rules_.startGoals, scene.record_)),
      hud(scene, scoreGroup, 5, errGroup, 5),
      fischio(createImage(scene, "fischietto.png", 150, 105)),
      pauseGroup(scene, panel) {
    fischio.setPosition(scene._W / 2, scene._H / 2);
    fischio.setScale(2);
    fischio.setAlpha(0);
}

play::ArcadeBall& ArcadeLivesGame::putInPlay(Ball& ball, const play::ArcadeFlight& flight) {
    play::ArcadeBall& inPlay = inPlay_.emplace(*this, ball, flight);
    // Set while physics is paused, so the ball does not move yet.
    ball.body.setVelocity({-200, 0});
    inPlay.c.setAlpha(1);
    return inPlay;
}

Group& ArcadeLivesGame::addTrailLayer() {
    Group& layer = add<Group>();
    creaImmagineTrasparente(layer).setPosition(_W / 2, _H / 2);
    strGroup_ = layer;
    return layer;
}

void ArcadeLivesGame::begin(const ArcadeLivesSetup& setup) {
    pitchSound_ = setup.pitchSound;
    Board& built = board_.emplace(*this, setup.pausePanel);

    TextObject& text = creaTextGoalWidth(*this, "Tap on your screen when you are ready to START",
                                         20, kScoreGold, _W / 2);
    text_ = at(text.centreLines(), _W / 2, _H / 2);
    liftClearOf(text, inPlay().c);

    attachPlay();
    // The trail, switches, pause menu and pause button all use the tracker or the board, so these
    // come first. The listeners that attachPlay() has set read tracker_ and trail_ only when they
    // are called.
    tracker_.emplace(*this);
    trail_.emplace(*this, strGroup(), setup.trail);
    if (setup.toggles) {
        toggles_.emplace(*this, built.pauseGroup.group, *tracker_, sounds_, *setup.toggles);
        pauseMenu_.emplace(built.pauseGroup, *toggles_, *tracker_);
    } else {
        pauseMenu_.emplace(built.pauseGroup, *tracker_);
    }
    listenToPauseButton();
    // Stays set for the whole game; start() ignores every release after the first.
    tracker_->onRelease = [this] { start(); };
    game.loading.setAlpha(0);
}

}  // namespace scenes
