#pragma once

#include <functional>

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

    /// The screens go on top of `layer`, and their stars and stripes on `topLayer`.
    UnlockFlow(Group& layer, Group& topLayer, data::Database& db, TouchTracker& tracker,
               std::string explosion, Hooks hooks);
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

    Group& layer_;
    Group& topLayer_;
    data::Database& db_;
    TouchTracker& tracker_;
    std::string explosion_;
    Hooks hooks_;
    kit::UnlockQueue queue_;
    Ref<kit::UnlockScreen> sbloc_;
    Subscription back_;
};

}  // namespace play
