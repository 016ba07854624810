/*
 * Handles the pause panel and each way out of the scene. Pausing stops the physics, the level's
 * clock and the play listeners, and the panel's buttons listen only once they have come in. One
 * press then leads either to `resumeGame`, which undoes the pause, or to `cambiaScena`, which ends
 * the scene.
 */
#include "scenes/earlier/practice/practice.hpp"

namespace scenes {
namespace {

using namespace kit;

}  // namespace

void Practice::listenToPauseButton() {
    pauseButton_ = play::pressToAct(*tracker_, hud_.pausa, [this] {
        play::pulse(hud_.pausa);
        pausaGame();
    });
}

void Practice::pausaGame() {
    if (exit_.leaving()) return;
    runtime().physics().pause();
    if (level_) level_->setRunning(false);
    hud_.liberaSchermo();
    // This cancels the pause button too, so a second press cannot pause again; `attachPlay` does
    // not renew it, which is why `resumeGame` calls `listenToPauseButton` itself.
    detachPlay();
    tween(pauseGroup_.background).to({.alpha = 0.8}, 300ms);
    pauseGroup_.bringButtonsIn().then([this] {
        // The scene may have begun to leave while the buttons were moving in.
        if (exit_.leaving()) return;
        for (play::Destination* button :
             {&pauseGroup_.menu, &pauseGroup_.retry, &pauseGroup_.resume}) {
            panelButtons_.push_back(play::pressToAct(
                *tracker_, button->node, [this, button] { pressPanelButton(*button); }));
        }
    });
}

void Practice::pressPanelButton(play::Destination& button) {
    // One press decides; the others are out of use at once.
    play::cancelAll(panelButtons_);
    tween(button.node).to({.scale = 1}, 100ms).then([this, &button] {
        if (&button == &pauseGroup_.resume) {
            resumeGame();
        } else {
            cambiaScena(&button == &pauseGroup_.menu ? "menu" : std::string(setup_.retry));
        }
    });
}

void Practice::resumeGame() {
    play::cancelAll(panelButtons_);
    tween(pauseGroup_.background).to({.alpha = 0}, 200ms);
    pauseGroup_.sendButtonsAway();
    if (level_ && level_->errorsUsedUp()) {
        // An error ball settled during the pause has used the last error.
        fineGame();
        // Returning here keeps the physics and the play listeners off behind the end panel.
        return;
    }
    hud_.occupaSchermo();
    runtime().physics().start();
    if (level_) level_->setRunning(true);
    attachPlay();
    listenToPauseButton();
}

void Practice::cambiaScena(const std::string& target) {
    // Once the scene is leaving, a later call changes nothing, so the first target stands.
    if (exit_.leaving()) return;
    game.loading.scene = target;
    exit_.leave("cambiaScena");
    // Every listener of the scene ends here, the system's too.
    detachPlay();
    play::cancelAll(panelButtons_);
    suspend_.cancel();
    if (level_) level_->stopClock();
    tracker_->stop();
    trail_->stop();
}

}  // namespace scenes
