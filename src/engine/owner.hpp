#pragma once

#include <functional>

#include "engine/events.hpp"
#include "engine/lifetime.hpp"
#include "engine/timers.hpp"

namespace engine {

class Runtime;

/// A lifetime that can ask the runtime for timers and events. Every node is one, so whatever a
/// scene or a widget starts here ends when it is removed.
class Owner : public Lifetime {
public:
    explicit Owner(Runtime& runtime) : runtime_(runtime) {}

    Runtime& runtime() const { return runtime_; }

    Timer after(Millis delay, std::function<void()> action);
    Timer every(Millis period, std::function<void()> action, int repeats = Timers::kForever);

    /// Once in every step, after the physics.
    Subscription onFrame(Signal<Frame>::Listener listener);
    /// Every touch event that no node holds the focus of, after the nodes under the finger.
    Subscription onScreenTouch(Signal<Touch>::Listener listener);
    Subscription onKey(Signal<KeyEvent>::Listener listener);
    Subscription onSystem(Signal<SystemEvent>::Listener listener);

private:
    Runtime& runtime_;
};

}  // namespace engine
