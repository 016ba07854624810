#pragma once

#include <functional>

#include "kit/level/pause_group.hpp"
#include "play/hud.hpp"
#include "play/swipe.hpp"

namespace play {

/// Starts, pauses and ends a game: the opening tap and the countdown, the pause button, the
/// device's keys and the pause panel. Play is on while it lets the physics run.
class Referee {
public:
    struct Calls {
        /// The countdown is over: serve the first ball.
        std::function<void()> onKickOff;
        /// Builds the panel. The referee sees to its Resume button and its slides.
        std::function<PauseGroup&()> buildPauseGroup;
        /// Play has started (true) or stopped (false), for whatever reason. May be empty.
        std::function<void(bool on)> onPlay;
    };

    /// Silences the menu music, social alerts and uploads, and waits for the player's tap.
    Referee(Scene& scene, Swipe& swipe, Hud& hud, Calls calls);
    Referee(const Referee&) = delete;

    /// Stops play for good.
    void fullTime();
    /// The scene is about to go: no more input, and the pause panel, if it is open, slides out.
    void dismiss();

private:
    enum class Phase { Ready, Countdown, Playing, Paused, Over };

    void start();
    void setPlay(bool on);
    void pausaGame();
    void resumeGame();
    void pressKey(const KeyEvent& event);

    Scene& scene_;
    Swipe& swipe_;
    Hud& hud_;
    Calls calls_;
    Phase phase_ = Phase::Ready;
    Ref<Node> text_;
    Ref<PauseGroup> pauseGroup_;
};

}  // namespace play
