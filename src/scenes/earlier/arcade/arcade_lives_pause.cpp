/*
 * Pauses, resumes and leaves the game. pausaGame() halts physics and drops the play listeners; the
 * pause panel's choice then goes to resumeGame(), which restores them, or to cambiaScena(), which
 * the end panel's buttons use too. Once the scene is leaving, pausing and the way back from an
 * unlock screen do nothing.
 */
#include "play/press.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

using namespace kit;

void ArcadeLivesGame::pausaGame(bool withPanel) {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    board().hud.liberaSchermo();
    listeners_.cancel();
    if (withPanel) openPausePanel();
}

void ArcadeLivesGame::fineSbloc() {
    if (exit_.leaving()) return;
    if (!fineBandTran) {
        tween(board().pauseGroup.background1).to({.alpha = 0.2}, 200ms);
        openPausePanel();
        return;
    }
    if (!fineGroup_) return;
    Node& band = fineGroup_->background3;
    tween(band).to({.x = band.x() - 100}, 150ms);
    offerWayOut();
}

void ArcadeLivesGame::openPausePanel() {
    tween(board().pauseGroup.background).to({.alpha = 0.8}, 300ms);
    pauseMenu_->open(
        [this](play::Destination& button) {
            // Buttons are told apart by address, so this must be the panel's own Destination and
            // not a copy.
            if (&button == &board().pauseGroup.resume) {
                resumeGame();
            } else {
                cambiaScena(&button == &board().pauseGroup.menu ? "menu" : "level_arcade_retry");
            }
        },
        [this] { return exit_.leaving(); });
}

void ArcadeLivesGame::resumeGame() {
    pauseMenu_->close();
    tween(board().pauseGroup.background).to({.alpha = 0}, 200ms);
    // The veil that an unlock screen's close leaves would stay over play.
    tween(board().pauseGroup.background1).to({.alpha = 0}, 100ms);
    // Checked before play restarts: loseLife() only counts, and ending the game is left to its
    // callers.
    if (counters_.livesLost >= rules_.lives) {
        // A goal settled during the pause has cost the last life.
        fineGame();
        return;
    }
    board().hud.occupaSchermo();
    runtime().physics().start();
    attachPlay();
    // Comes after attachPlay(), which begins by cancelling the listeners.
    listenToPauseButton();
}

void ArcadeLivesGame::listenToPauseButton() {
    listeners_.pauseButton = play::pressToAct(*tracker_, board().hud.pausa, [this] {
        play::pulse(board().hud.pausa);
        pausaGame(true);
    });
}

void ArcadeLivesGame::cambiaScena(const std::string& target) {
    // When leave() refuses, nothing is torn down.
    if (!exit_.leave(target)) return;
    listeners_.cancel();
    pauseMenu_->stopListening();
    play::cancelAll(endButtons_);
    tracker_->stop();
    trail_->stop();
}

}  // namespace scenes
