#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/arcade.hpp"
#include "play/ball_stream.hpp"
#include "play/error_tally.hpp"
#include "play/pause_menu.hpp"
#include "play/scene_exit.hpp"

namespace play {

/// What a game's flow differs by from one mode to another.
struct GameFlowFigures {
    /// The scene that the retry buttons enter.
    std::string retryScene;
    /// How far the pause panel's backdrop darkens the screen, in a mode that darkens it.
    std::optional<float> backdrop;
};

/// The pieces of the scene that the flow drives.
struct GameFlowParts {
    BallStream& balls;
    PauseMenu& menu;
    /// The game is over at its last error.
    ErrorTally& errors;
    engine::Node& pauseButton;
};

/// What the scene does at each turn of the flow.
struct GameFlowHooks {
    /// The HUD leaves the screen for a pause, and comes back.
    std::function<void()> hudOut;
    std::function<void()> hudIn;
    /// Serves the next ball.
    std::function<void()> next;
    /// The game ends: the scene stores it through `finish` and shows its end.
    std::function<void()> end;
    /// The scene is leaving: whatever of it still listens hears nothing more.
    std::function<void()> leaving;
};

/// How a game of balls served one at a time goes on from ball to ball until its last error, and
/// how it pauses, resumes, ends and is left. A pause stops the world and play's listeners, with
/// the pause panel or without it (for an unlock screen); the end stops them for good; leaving
/// silences the whole scene at once.
class GameFlow {
public:
    GameFlow(kit::Scene& scene, GameFlowParts parts, GameFlowFigures figures, GameFlowHooks hooks);
    GameFlow(const GameFlow&) = delete;

    /// The ball in play has left the screen, an error if it `costs`: the next one comes, or the
    /// game ends.
    void ballLeft(bool costs);

    /// A press on the pause button pauses the game, with the panel.
    void listenToPauseButton();
    /// `pausaGame`: nothing once the game is over or leaving.
    void pause(bool withPanel);
    /// The panel comes in, with the backdrop at `backdrop` where there is one to fade.
    void openPanel(std::optional<float> backdrop);
    /// Play comes back, or the game ends if its last error came during the pause.
    void resume();

    /// The end's first steps, once: the game is stored, `front` comes to the front, the world
    /// stops and play hears nothing more. False when the game is over already.
    bool finish(const data::GameEnd& end, std::initializer_list<engine::Node*> front);
    /// A press on either button leaves, for the menu or for another game.
    void offerWayOut(Destination& menu, Destination& retry);
    /// `cambiaScena`: once, and nothing of the scene answers from then on.
    void leave(const std::string& target);

    bool over() const { return over_; }
    bool leaving() const { return exit_.leaving(); }

private:
    void detach();

    kit::Scene& scene_;
    GameFlowParts parts_;
    const GameFlowFigures figures_;
    GameFlowHooks hooks_;
    SceneExit exit_;
    bool over_ = false;
    Subscription pauseButton_;
    std::vector<Subscription> endButtons_;
};

}  // namespace play
