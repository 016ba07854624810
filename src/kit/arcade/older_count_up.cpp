/*
 * Counts goals up on a repeating timer, with an interval and a step both picked from the final
 * number of goals, so the pace stays the same for the whole run. Each tick moves the overall total
 * and then the mode's, reports the count and, on reaching the goals, cancels the timer before it
 * reports the end.
 */
#include "kit/arcade/older_count_up.hpp"

#include <algorithm>

namespace kit {

Millis OlderCountUpPace::intervalFor(int goals) const {
    if (goals < 100) return 50ms;
    if (goals < 500) return 30ms;
    return 10ms;
}

int OlderCountUpPace::stepFor(int goals) const {
    if (goals < 50) return 1;
    if (goals < 200) return 7;
    return 13;
}

OlderCountUp::OlderCountUp(Runtime& runtime, int goals, OlderCountedBar mode,
                           OlderCountedBar overall, Hooks hooks)
    : Owner(runtime),
      goals_(goals),
      mode_(std::move(mode)),
      overall_(std::move(overall)),
      hooks_(std::move(hooks)) {
    if (goals_ <= 0) return;
    timer_ = every(OlderCountUpPace{}.intervalFor(goals_), [this] { tick(); });
}

void OlderCountUp::tick() {
    // The last step is cut to what is left: 60 goals go by 7 up to 56, then by 4.
    const int step = std::min(OlderCountUpPace{}.stepFor(goals_), goals_ - counted_);
    counted_ += step;
    advance(overall_, step);
    advance(mode_, step);
    if (hooks_.counted) hooks_.counted(counted_);
    if (counted_ < goals_) return;
    timer_.cancel();
    if (hooks_.done) hooks_.done();
}

void OlderCountUp::advance(OlderCountedBar& counted, int step) {
    const bool passed = counted.tally.add(step);
    TotalGoalsBar* bar = counted.bar.get();
    if (!bar) return;
    if (passed && hooks_.milestone) hooks_.milestone(*bar);
    bar->set(counted.tally.total, counted.tally.milestone);
}

}  // namespace kit
