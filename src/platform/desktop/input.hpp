#pragma once

#include <optional>

#include "engine/runtime.hpp"
#include "platform/desktop/desktop_native.hpp"
#include "platform/desktop/dialog_view.hpp"
#include "platform/desktop/pointer.hpp"

namespace platform {

/// Sends what the player does to the open dialog or, without one, to the game.
class Input {
public:
    Input(engine::Runtime& runtime, DesktopNative& native);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    Pointer& pointer() { return pointer_; }
    /// Null when none is open.
    DialogView* dialog() { return dialog_ ? &*dialog_ : nullptr; }
    void pressEscape();
    void releaseEscape();

    /// Losing the focus suspends the game and regaining it resumes it.
    void setFocused(bool focused);
    bool suspended() const { return suspended_; }

    /// Closes an answered dialog and opens the next. Call it after every event and every frame.
    void updateDialog();

private:
    void deliver(const engine::Touch& touch);
    void letGo();

    engine::Runtime& runtime_;
    DesktopNative& native_;
    Pointer pointer_;
    std::optional<DialogView> dialog_;
    bool backHeld_ = false;
    bool suspended_ = false;
};

}  // namespace platform
