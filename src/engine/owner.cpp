/*
 * Passes an owner's requests for timers and events on to the runtime's timers, signals and touch
 * router, handing over the owner itself each time so that what it starts is tied to its lifetime.
 */
#include "engine/owner.hpp"

#include "engine/runtime.hpp"

namespace engine {

Timer Owner::after(Millis delay, std::function<void()> action) {
    // A delay is a repeating timer limited to one run.
    return every(delay, std::move(action), 1);
}

Timer Owner::every(Millis period, std::function<void()> action, int repeats) {
    return runtime_.timers_.start(*this, period, repeats, std::move(action));
}

Subscription Owner::onFrame(Signal<Frame>::Listener listener) {
    return runtime_.frames_.connect(*this, std::move(listener));
}

Subscription Owner::onScreenTouch(Signal<Touch>::Listener listener) {
    return runtime_.touches().screenWide().connect(*this, std::move(listener));
}

Subscription Owner::onKey(Signal<KeyEvent>::Listener listener) {
    return runtime_.keys_.connect(*this, std::move(listener));
}

Subscription Owner::onSystem(Signal<SystemEvent>::Listener listener) {
    return runtime_.systemEvents_.connect(*this, std::move(listener));
}

}  // namespace engine
