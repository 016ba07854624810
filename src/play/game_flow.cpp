/*
 * Carries a game from ball to ball: each ball that leaves is tallied, then the scene's hooks serve
 * the next one or end the game. A pause halts physics and drops the listeners, which resuming
 * attaches again. Once the game is over or the scene is leaving, a pause does nothing, and a
 * second end is turned away.
 */
#include "play/game_flow.hpp"

#include "engine/runtime.hpp"
#include "play/press.hpp"

namespace play {

GameFlow::GameFlow(kit::Scene& scene, GameFlowParts parts, GameFlowFigures figures,
                   GameFlowHooks hooks)
    : scene_(scene),
      parts_(parts),
      figures_(std::move(figures)),
      hooks_(std::move(hooks)),
      exit_(scene) {}

void GameFlow::ballLeft(bool costs) {
    // Counted before the check, so that the last error ends the game at once instead of bringing
    // another ball.
    if (costs) parts_.errors.add();
    if (parts_.errors.full()) {
        hooks_.end();
    } else {
        hooks_.next();
    }
}

void GameFlow::listenToPauseButton() {
    pauseButton_ = pressToAct(parts_.menu.tracker(), parts_.pauseButton, [this] {
        pulse(parts_.pauseButton);
        pause(true);
    });
}

void GameFlow::pause(bool withPanel) {
    if (over_ || exit_.leaving()) return;
    scene_.runtime().physics().pause();
    hooks_.hudOut();
    // Resuming subscribes to the pause button again, so the old subscription has to go first.
    detach();
    if (withPanel) openPanel(figures_.backdrop);
}

void GameFlow::openPanel(std::optional<float> backdrop) {
    ArcadePausePanel& panel = parts_.menu.panel();
    tween(panel.background).to({.alpha = 0.8}, 300ms);
    if (backdrop) tween(panel.background1).to({.alpha = *backdrop}, 200ms);
    parts_.menu.open(
        [this](Destination& button) {
            if (&button == &parts_.menu.panel().resume) {
                resume();
            } else {
                // A button that is neither resume nor menu starts another game.
                leave(&button == &parts_.menu.panel().menu ? "menu" : figures_.retryScene);
            }
        },
        [this] { return exit_.leaving(); });
}

void GameFlow::resume() {
    if (exit_.leaving()) return;
    ArcadePausePanel& panel = parts_.menu.panel();
    tween(panel.background).to({.alpha = 0}, 200ms);
    if (figures_.backdrop) tween(panel.background1).to({.alpha = 0}, 100ms);
    parts_.menu.close();
    hooks_.hudIn();
    scene_.runtime().physics().start();
    parts_.balls.attach();
    if (parts_.errors.full()) {
        // An error ball's goal was settled during the pause, and it was the last error.
        hooks_.end();
        return;
    }
    listenToPauseButton();
}

bool GameFlow::finish(const data::GameEnd& end, std::initializer_list<engine::Node*> front) {
    // The flag is set before the store, so a second call cannot add the same goals to the total
    // twice.
    if (std::exchange(over_, true)) return false;
    // All or nothing: the record if it is beaten, and the goals onto the mode's total.
    if (!scene_.game.db.storeGameEnd(end)) scene_.game.alertNotSaved();
    for (engine::Node* layer : front) layer->toFront();
    scene_.runtime().physics().stop();
    detach();
    return true;
}

void GameFlow::offerWayOut(Destination& menu, Destination& retry) {
    for (Destination* button : {&menu, &retry}) {
        const std::string target = button == &menu ? "menu" : figures_.retryScene;
        endButtons_.push_back(
            pressToAct(parts_.menu.tracker(), button->node, [this, button, target] {
                // The first press silences both buttons, so the other cannot choose a second
                // target during the 100 ms before leaving.
                cancelAll(endButtons_);
                tween(button->node).to({.scale = 1}, 100ms).then([this, target] { leave(target); });
            }));
    }
}

// When the exit refuses the target, nothing is torn down. Otherwise the flow drops its own
// listeners first and tells the scene last.
void GameFlow::leave(const std::string& target) {
    if (!exit_.leave(target)) return;
    // Nothing of the scene answers from now on.
    detach();
    parts_.menu.stopListening();
    cancelAll(endButtons_);
    parts_.menu.tracker().stop();
    hooks_.leaving();
}

void GameFlow::detach() {
    parts_.balls.detach();
    pauseButton_.cancel();
}

}  // namespace play
