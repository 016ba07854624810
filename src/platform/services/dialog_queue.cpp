/*
 * Keeps dialogs in the order they came: push adds at the back, current looks at the front, and
 * answer removes the front so that the next one moves up.
 */
#include "platform/services/dialog_queue.hpp"

#include <algorithm>

namespace platform {

void DialogQueue::push(engine::Dialog dialog, engine::Native::OnAnswer onAnswer) {
    // A poll that keeps failing would otherwise bury the game under copies of one alert.
    const auto same = [&](const Entry& entry) {
        return entry.dialog.title == dialog.title && entry.dialog.message == dialog.message;
    };
    // A dialog with a callback is queued even when its text is a duplicate, since its caller waits
    // for an answer.
    if (!onAnswer && std::ranges::any_of(entries_, same)) return;

    if (dialog.buttons.empty()) dialog.buttons = {"OK"};
    entries_.push_back({std::move(dialog), std::move(onAnswer)});
}

const engine::Dialog* DialogQueue::current() const {
    return entries_.empty() ? nullptr : &entries_.front().dialog;
}

void DialogQueue::answer(const engine::DialogAnswer& answer) {
    if (entries_.empty()) return;
    // The callback is taken out and the entry removed before the call, so a callback that pushes
    // another dialog or asks for the current one finds the queue already moved on.
    const auto onAnswer = std::move(entries_.front().onAnswer);
    entries_.pop_front();
    if (onAnswer) onAnswer(answer);
}

}  // namespace platform
