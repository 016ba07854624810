#include "engine/runtime.hpp"
#include "play/press.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"

namespace scenes {
namespace {

using namespace kit;

void sendToggleAway(Image& toggle, Vec2 dest, Vec2 away) {
    const Vec2 place = dest + away;
    tween(toggle).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

}  // namespace

void LevelArcadePoints::listenToPauseButton() {
    pauseButton_ = play::pressToAct(tracker_, hud_.pausa, [this] {
        play::pulse(hud_.pausa);
        pausaGame(true);
    });
}

void LevelArcadePoints::pausaGame(bool withPanel) {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    hud_.liberaSchermo();
    detachPlay();
    if (withPanel) openPausePanel(0.4F);
}

void LevelArcadePoints::openPausePanel(float backdrop) {
    tween(pauseGroup_.background).to({.alpha = 0.8}, 300ms);
    tween(pauseGroup_.background1).to({.alpha = backdrop}, 200ms);
    for (auto [toggle, dest] : {std::pair{&toggles_.sound(), toggles_.soundPlace()},
                                std::pair{&toggles_.music(), toggles_.musicPlace()}}) {
        tween(*toggle).to({.x = dest.x, .y = dest.y, .alpha = 1}, 200ms);
    }
    pauseGroup_.bringButtonsIn().then([this] {
        if (exit_.leaving()) return;
        for (play::Destination* button :
             {&pauseGroup_.menu, &pauseGroup_.retry, &pauseGroup_.resume}) {
            panelButtons_.push_back(play::pressToAct(
                tracker_, button->node, [this, button] { pressPanelButton(*button); }));
        }
        toggles_.listen();
    });
}

void LevelArcadePoints::pressPanelButton(play::Destination& button) {
    // One press decides; the others are out of use at once.
    panelButtons_.clear();
    toggles_.stopListening();
    tween(button.node).to({.scale = 1}, 100ms).then([this, &button] {
        if (&button == &pauseGroup_.resume) {
            resumeGame();
        } else {
            cambiaScena(&button == &pauseGroup_.menu ? "menu" : "level_arcade_points_retry");
        }
    });
}

void LevelArcadePoints::resumeGame() {
    if (exit_.leaving()) return;
    panelButtons_.clear();
    toggles_.stopListening();
    tween(pauseGroup_.background).to({.alpha = 0}, 200ms);
    tween(pauseGroup_.background1).to({.alpha = 0}, 100ms);
    pauseGroup_.sendButtonsAway();
    sendToggleAway(toggles_.sound(), toggles_.soundPlace(), {-100, -100});
    sendToggleAway(toggles_.music(), toggles_.musicPlace(), {100, -100});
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
    if (!exit_.leave(target)) return;
    // Nothing of the scene answers from now on.
    detachPlay();
    panelButtons_.clear();
    endButtons_.clear();
    toggles_.stopListening();
    unlocks_.stop();
    tracker_.stop();
    swipe_.stop();
}

}  // namespace scenes
