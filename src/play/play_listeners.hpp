#pragma once

#include "engine/signal.hpp"

namespace play {

/// What a kicking scene listens to while play is on: each frame, the kick on its ball, the ball's
/// contacts and the pause button. A pause and the end take them away together.
struct PlayListeners {
    engine::Subscription frame;
    engine::Subscription kick;
    engine::Subscription contacts;
    engine::Subscription pauseButton;

    void cancel() {
        frame.cancel();
        kick.cancel();
        contacts.cancel();
        pauseButton.cancel();
    }
};

}  // namespace play
