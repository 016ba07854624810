/*
 * Turns touches on a node into button presses by way of a shared tracker, and offers helpers for
 * ending listeners and pulsing a node.
 */
#include "play/press.hpp"

namespace play {

Subscription pressToAct(TouchTracker& tracker, Node& control, std::function<void()> action) {
    // The listener keeps references to the tracker and the control, so both must outlive the
    // subscription.
    return control.onTouch([&tracker, &control, action = std::move(action)](const Touch& touch) {
        if (!tracker.admits(touch)) return;
        if (touch.began()) {
            tracker.press(control);
        } else if (touch.phase == Touch::Phase::Ended && tracker.release(control)) {
            action();
        }
    });
}

void cancelAll(std::vector<Subscription>& subscriptions) {
    for (Subscription& subscription : subscriptions) subscription.cancel();
    subscriptions.clear();
}

Tween pulse(Node& control) {
    return tween(control).to({.scale = 1.2}, 100ms).to({.scale = 1}, 100ms);
}

}  // namespace play
