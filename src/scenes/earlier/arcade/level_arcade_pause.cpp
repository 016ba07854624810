/*
 * Pauses the arcade game, runs its pause panel and leaves the scene. A pause stops the physics and
 * drops the play's listeners, then the buttons slide in; the one pressed resumes the game or
 * changes the scene. Resuming may also end the game, if the last life went while the panel was
 * open.
 */
#include "scenes/earlier/arcade/level_arcade.hpp"

namespace scenes {
namespace {

using namespace kit;

void comeIn(Destination& button, Millis time) {
    tween(button.node).to({.x = button.dest.x, .y = button.dest.y, .alpha = 1}, time);
}

// `away` is an offset from the resting place, not a point on the screen: a button resting at (200,
// 300) and sent by {-250, 150} ends at (-50, 450).
void goAway(Destination& button, Vec2 away) {
    const Vec2 place = button.dest + away;
    tween(button.node).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

}  // namespace

void LevelArcade::pausaGame() {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    hud_.liberaSchermo();
    detachPlay();
    openPausePanel(0);
}

void LevelArcade::openPausePanel(float backdropAlpha) {
    tween(pauseGroup_.background).to({.alpha = 0.8}, 300ms);
    // An ordinary pause passes 0 and leaves this second backdrop as it is.
    if (backdropAlpha > 0) tween(pauseGroup_.background1).to({.alpha = backdropAlpha}, 200ms);
    comeIn(pauseGroup_.menu, 200ms);
    comeIn(pauseGroup_.retry, 200ms);
    tween(pauseGroup_.resume.node)
        .to({.x = pauseGroup_.resume.dest.x, .y = pauseGroup_.resume.dest.y, .alpha = 1}, 200ms)
        .then([this] {
            // The scene may have been left during the slide. The buttons answer only from here on,
            // once they have arrived.
            if (exit_.leaving()) return;
            for (Destination* button :
                 {&pauseGroup_.menu, &pauseGroup_.retry, &pauseGroup_.resume}) {
                panelButtons_.push_back(play::pressToAct(
                    tracker_, button->node, [this, button] { pressPanelButton(*button); }));
            }
        });
}

void LevelArcade::pressPanelButton(Destination& button) {
    // One press decides; the others are out of use at once.
    panelButtons_.clear();
    // The button is told by its address, so it must be the panel's own member and not a copy; that
    // member also has to outlive this tween.
    tween(button.node).to({.scale = 1}, 100ms).then([this, &button] {
        if (&button == &pauseGroup_.resume) {
            resumeGame();
        } else {
            cambiaScena(&button == &pauseGroup_.menu ? "menu" : "level_arcade_retry");
        }
    });
}

void LevelArcade::resumeGame() {
    panelButtons_.clear();
    tween(pauseGroup_.background).to({.alpha = 0}, 200ms);
    goAway(pauseGroup_.menu, {0, -100});
    goAway(pauseGroup_.retry, {-250, 150});
    goAway(pauseGroup_.resume, {250, 0});
    // Checked before the hud, the physics and the listeners are brought back, so that a finished
    // game gets none of them.
    if (counters_.livesLost >= rules_.lives) {
        // A goal settled during the pause has cost the last life.
        fineGame();
        return;
    }
    hud_.occupaSchermo();
    runtime().physics().start();
    attachPlay();
    // `attachPlay` does not do this, although `detachPlay` cancels the pause button along with the
    // rest.
    listenToPauseButton();
}

void LevelArcade::listenToPauseButton() {
    pauseButton_ = play::pressToAct(tracker_, hud_.pausa, [this] {
        play::pulse(hud_.pausa);
        pausaGame();
    });
}

void LevelArcade::cambiaScena(const std::string& target) {
    if (!exit_.leave(target)) return;
    detachPlay();
    panelButtons_.clear();
    tracker_.stop();
    trail_.stop();
}

}  // namespace scenes
