/*
 * Pauses and resumes the points game and takes the player out of it. pausaGame stops the physics,
 * clears the HUD away and detaches play; resumeGame undoes all three, then either ends the game or
 * listens to the pause button again. cambiaScena is the way out for the panel's other buttons.
 */
#include "engine/runtime.hpp"
#include "play/press.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"

namespace scenes {

using namespace kit;

void LevelArcadePoints::listenToPauseButton() {
    pauseButton_ = play::pressToAct(tracker_, hud_.pausa, [this] {
        play::pulse(hud_.pausa);
        pausaGame(true);
    });
}

void LevelArcadePoints::pausaGame(bool withPanel) {
    // A press that comes once the game is over or the scene is leaving must not stop the physics.
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    hud_.liberaSchermo();
    detachPlay();
    if (withPanel) openPausePanel(0.4F);
}

void LevelArcadePoints::openPausePanel(float backdrop) {
    tween(pauseGroup_.background).to({.alpha = 0.8}, 300ms);
    tween(pauseGroup_.background1).to({.alpha = backdrop}, 200ms);
    pauseMenu_.open(
        [this](play::Destination& button) {
            // Buttons are told apart by address; whatever is neither resume nor menu counts as
            // retry.
            if (&button == &pauseGroup_.resume) {
                resumeGame();
            } else {
                cambiaScena(&button == &pauseGroup_.menu ? "menu" : "level_arcade_points_retry");
            }
        },
        [this] { return exit_.leaving(); });
}

void LevelArcadePoints::resumeGame() {
    if (exit_.leaving()) return;
    tween(pauseGroup_.background).to({.alpha = 0}, 200ms);
    tween(pauseGroup_.background1).to({.alpha = 0}, 100ms);
    pauseMenu_.close();
    hud_.occupaSchermo();
    runtime().physics().start();
    attachPlay();
    if (counters_.errors >= rules_.errors) {
        // An error ball's goal was settled during the pause, and it was the last error.
        endGame();
        return;
    }
    listenToPauseButton();
}

void LevelArcadePoints::fineSbloc() {
    if (fineBandTran_) {
        offerWayOut();
        return;
    }
    openPausePanel(0.2F);
}

void LevelArcadePoints::cambiaScena(const std::string& target) {
    // When leave refuses the target, the listeners below stay as they are.
    if (!exit_.leave(target)) return;
    // Nothing of the scene answers from now on.
    detachPlay();
    pauseMenu_.stopListening();
    play::cancelAll(endButtons_);
    unlocks_.stop();
    tracker_.stop();
    swipe_.stop();
}

}  // namespace scenes
