#pragma once

#include <functional>

#include "engine/signal.hpp"
#include "engine/time.hpp"

namespace engine {

struct TimerState;

class Timer : public Subscription {
public:
    using Subscription::Subscription;

    /// A paused timer keeps the time it had left.
    void pause();
    void resume();
};

/// Every timer of the run.
class Timers {
public:
    static constexpr int kForever = -1;

    Timer start(const Lifetime& owner, Millis period, int repeats, std::function<void()> action);
    /// A timer whose period is shorter than the time passed fires several times.
    void advanceTo(Millis now);
    std::size_t size() const;

private:
    TaskList<TimerState> timers_;
    Millis now_{};
};

}  // namespace engine
