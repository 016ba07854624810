/*
 * Counts elapsed time for repeating actions and runs an action when its period is full. A handle
 * pauses or resumes the shared state, and advanceTo() adds the time since its last call to the
 * timers that are not paused.
 */
#include "engine/timers.hpp"

#include <algorithm>

namespace engine {

struct TimerState : Task {
    using Task::Task;

    Millis period{};
    Millis elapsed{};
    int repeats = 1;
    bool paused = false;
    std::function<void()> action;
};

void Timer::pause() {
    if (const auto timer = state<TimerState>()) timer->paused = true;
}

void Timer::resume() {
    if (const auto timer = state<TimerState>()) timer->paused = false;
}

Timer Timers::start(const Lifetime& owner, Millis period, int repeats,
                    std::function<void()> action) {
    auto timer = std::make_shared<TimerState>(owner);
    // A zero period would never use up the elapsed time in advanceTo()'s loop.
    timer->period = std::max(period, Millis(1));
    timer->repeats = repeats;
    timer->over = repeats == 0;
    timer->action = std::move(action);
    return Timer(timers_.add(std::move(timer)));
}

void Timers::advanceTo(Millis now) {
    const Millis passed = now - std::exchange(now_, now);
    timers_.forEach([passed](TimerState& timer) {
        if (timer.paused) return;
        timer.elapsed += passed;
        while (timer.active() && !timer.paused && reached(timer.elapsed, timer.period)) {
            // The rest carries over: at a period of 100 ms, 250 ms fire twice and leave 50.
            timer.elapsed -= timer.period;
            // Counted before the action runs, so that the last action finds the timer over.
            if (timer.repeats != kForever) timer.over = --timer.repeats == 0;
            timer.action();
        }
    });
}

std::size_t Timers::size() const {
    return timers_.size();
}

}  // namespace engine
