/*
 * Counts a finished game's goals and points up on a repeating timer. Each tick first adds a goal
 * to both tallies while goals remain, then works out the score for that tick and hands it to the
 * score hook, and last checks whether to stop, so both the hook and the check come after the bars
 * have moved. The timer is cancelled before the done hook runs.
 */
#include "kit/arcade/count_up.hpp"

#include <algorithm>
#include <array>

namespace kit {
namespace {

constexpr std::array kBeepChannels{20, 21, 22, 23};
constexpr int kBusyBeepChannel = 24;

}  // namespace

Millis CountUpPace::intervalFor(int goals) const {
    if (goals < fewGoals) return slow;
    if (goals < someGoals) return medium;
    return fast;
}

// With 7 goals for 40 points each tick adds 40 / 7 = 5: tick 7 shows 35, and tick 8 shows all 40.
int countedScore(int tick, int goals, int points, CountEnd end) {
    if (goals <= 0 || (end == CountEnd::AfterLastGoal && tick > goals)) return points;
    // Fewer points than goals still count up, a point a tick.
    return std::min(std::max(1, points / goals) * tick, points);
}

int beepChannel(const Audio& audio) {
    const auto free = std::ranges::find_if(kBeepChannels, [&](int c) { return !audio.busy(c); });
    return free == kBeepChannels.end() ? kBusyBeepChannel : *free;
}

CountUp::CountUp(Runtime& runtime, int goals, int points, CountedBar mode, CountedBar overall,
                 Hooks hooks, CountEnd end, CountUpPace pace)
    : Owner(runtime),
      goals_(goals),
      points_(points),
      end_(end),
      mode_(mode),
      overall_(overall),
      hooks_(std::move(hooks)) {
    // Without goals no timer starts, so no hook is called.
    if (goals_ <= 0) return;
    timer_ = every(pace.intervalFor(goals_), [this] { tick(); });
}

void CountUp::tick() {
    ++ticks_;
    if (ticks_ <= goals_) {
        advance(mode_);
        advance(overall_);
    }
    const int shown = countedScore(ticks_, goals_, points_, end_);
    if (hooks_.score) hooks_.score(shown);
    if (!ends(shown)) return;
    timer_.cancel();
    if (hooks_.done) hooks_.done();
}

bool CountUp::ends(int shown) const {
    if (end_ == CountEnd::AfterLastGoal) return ticks_ == goals_ + 1;
    // What follows the end reads the bars, so they must have counted every goal by then.
    return shown == points_ && ticks_ >= goals_;
}

// The tally counts even when the bar is gone, so the totals stay complete.
void CountUp::advance(CountedBar& counted) {
    const bool passed = counted.tally.add(1);
    // The scene may have taken its panel away.
    FinishLineBar* bar = counted.bar.get();
    if (!bar) return;
    if (passed) {
        bar->raiseTarget(counted.tally.milestone);
        if (hooks_.milestone) hooks_.milestone(*bar);
    }
    bar->setCurrent(counted.tally.total);
}

}  // namespace kit
