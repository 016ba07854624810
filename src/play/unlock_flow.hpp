#pragma once

#include <functional>

#include "kit/arcade/ball_unlock_group.hpp"
#include "kit/arcade/unlock_queue.hpp"
#include "kit/arcade/unlock_screens.hpp"
#include "play/touch_tracker.hpp"

namespace play {

/// Shows a scene's unlocks one screen at a time, fields first, and hands control back once
/// none is left. Each screen is closed by its back button, pressed as the scene's own buttons.
class UnlockFlow {
public:
    struct Hooks {
        /// A screen is about to open, from the queue or at once.
        std::function<void(bool queued)> opening;
        /// The last screen has closed; also when there was none.
        std::function<void()> finished;
    };

    /// The screens go on top of `layer`, made as `look` says. A scene that keeps a ball-unlock
    /// group shows its ball albums on it rather than on screens of their own.
    UnlockFlow(Group& layer, kit::UnlockSetup look, TouchTracker& tracker, Hooks hooks,
               kit::BallUnlockGroup* ballGroup = nullptr);
    UnlockFlow(const UnlockFlow&) = delete;

    void queue(kit::Unlock unlock) { queue_.push(unlock); }
    /// `controlloSblocchi`: the next screen, or the end.
    void next();
    /// Opens this screen at once, without the queue.
    void show(kit::Unlock unlock);
    bool showing() const { return static_cast<bool>(sbloc_); }
    /// The open screen's back button does nothing from now on.
    void stop() { back_.cancel(); }

private:
    void open(kit::Unlock unlock, bool queued);
    kit::UnlockScreen& make(kit::Unlock unlock);
    void closed();

    Group& layer_;
    kit::UnlockSetup look_;
    TouchTracker& tracker_;
    Hooks hooks_;
    kit::BallUnlockGroup* ballGroup_;
    kit::UnlockQueue queue_;
    Ref<kit::UnlockScreen> sbloc_;
    Subscription back_;
};

}  // namespace play
