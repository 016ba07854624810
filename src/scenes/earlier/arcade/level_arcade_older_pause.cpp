/*
 * Pauses the older arcade and brings it back. A pause stops the physics, clears the screen and
 * drops the play's listeners before the panel opens; the button chosen there resumes the game or
 * changes the scene. Once the scene is being left, neither pause nor resume does anything more.
 */
#include "engine/runtime.hpp"
#include "play/press.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {

using namespace kit;

void LevelArcadeOlder::listenToPauseButton() {
    pauseButton_ = play::pressToAct(tracker_, pausa_, [this] {
        play::pulse(pausa_);
        pausaGame(true);
    });
}

void LevelArcadeOlder::liberaSchermo() {
    slide_.liberaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0.2}, 1000ms);
}

void LevelArcadeOlder::occupaSchermo() {
    slide_.occupaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0}, 500ms);
}

// With `withPanel` false the play stops just the same, but no panel opens and the caller must see
// to the way back.
void LevelArcadeOlder::pausaGame(bool withPanel) {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    liberaSchermo();
    detachPlay();
    if (withPanel) openPausePanel();
}

void LevelArcadeOlder::openPausePanel() {
    tween(pauseGroup_.background).to({.alpha = 0.8}, 300ms);
    pauseMenu_.open(
        [this](play::Destination& button) {
            if (&button == &pauseGroup_.resume) {
                resumeGame();
            } else {
                cambiaScena(&button == &pauseGroup_.menu ? "menu" : "level_arcade_retry");
            }
        },
        [this] { return exit_.leaving(); });
}

void LevelArcadeOlder::resumeGame() {
    if (exit_.leaving()) return;
    tween(pauseGroup_.background).to({.alpha = 0}, 200ms);
    pauseMenu_.close();
    occupaSchermo();
    runtime().physics().start();
    attachPlay();
    if (counters_.errors >= rules_.errors) {
        // An error ball's goal was settled during the pause, and it was the last error.
        endGame();
        return;
    }
    // Comes after the check above, so a game that has just ended does not get its pause button
    // back.
    listenToPauseButton();
}

void LevelArcadeOlder::cambiaScena(const std::string& target) {
    // If the exit refuses, the listeners stay as they are.
    if (!exit_.leave(target)) return;
    // Nothing of the scene answers from now on.
    detachPlay();
    pauseMenu_.stopListening();
    play::cancelAll(endButtons_);
    unlocks_.stop();
    tracker_.stop();
    trail_.stop();
}

}  // namespace scenes
