#pragma once

#include <deque>

#include "engine/services/native.hpp"

namespace platform {

/// The native dialogs that wait for the player, who sees the oldest.
class DialogQueue {
public:
    /// A notice that nobody listens to is dropped when the same one is waiting already.
    void push(engine::Dialog dialog, engine::Native::OnAnswer onAnswer);

    /// Null when none is open. An open dialog has at least one button.
    const engine::Dialog* current() const;
    /// Closes the open dialog, if there is one, and tells whoever asked.
    void answer(const engine::DialogAnswer& answer);

private:
    struct Entry {
        engine::Dialog dialog;
        engine::Native::OnAnswer onAnswer;
    };

    std::deque<Entry> entries_;
};

}  // namespace platform
