/*
 * Routes touches and Escape to the open dialog or else to the game, and turns changes of focus
 * into suspend and resume. updateDialog() carries an answer from the view to the native side,
 * whose callbacks may ask for a return from the store.
 */
#include "platform/desktop/input.hpp"

namespace platform {

using engine::SystemEvent;

Input::Input(engine::Runtime& runtime, DesktopNative& native)
    : runtime_(runtime),
      native_(native),
      pointer_([this](const engine::Touch& touch) { deliver(touch); }) {}

void Input::pressEscape() {
    if (dialog_) return dialog_->dismiss();
    backHeld_ = true;
    runtime_.dispatch(engine::KeyEvent{engine::Key::Back, false});
}

void Input::releaseEscape() {
    // The press that closed a dialog must not also leave the scene behind it.
    if (!std::exchange(backHeld_, false)) return;
    runtime_.dispatch(engine::KeyEvent{engine::Key::Back, true});
}

void Input::setFocused(bool focused) {
    if (suspended_ == !focused) return;
    suspended_ = !focused;
    if (suspended_) letGo();
    runtime_.dispatch(suspended_ ? SystemEvent::Suspend : SystemEvent::Resume);
}

void Input::updateDialog() {
    if (const auto answer = dialog_ ? dialog_->answer() : std::nullopt) {
        // Must precede the reset, so that cancelled touches end in the old dialog and not in the
        // game.
        letGo();
        dialog_.reset();
        native_.dialogs().answer(*answer);
        runtime_.settle();
    }
    // Checked after the answer, whose callback sets the flag. It is taken even while suspended,
    // when regaining the focus will send the resume anyway.
    if (native_.takeReturnFromStore() && !suspended_) {
        setFocused(false);
        setFocused(true);
    }
    if (!dialog_ && native_.dialogs().current()) {
        letGo();
        dialog_.emplace(*native_.dialogs().current(), runtime_.screen(), runtime_.media());
    }
}

void Input::deliver(const engine::Touch& touch) {
    if (dialog_) return dialog_->touch(touch);
    runtime_.dispatch(touch);
}

void Input::letGo() {
    pointer_.cancelAll();
    backHeld_ = false;
}

}  // namespace platform
