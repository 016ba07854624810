#pragma once

#include <functional>

#include "engine/audio.hpp"
#include "engine/owner.hpp"
#include "kit/arcade/finish_line.hpp"
#include "kit/arcade/milestones.hpp"

namespace kit {

/// How fast the end of the points arcade and the time modes counts.
struct CountUpPace {
    int fewGoals = 100;
    int someGoals = 500;
    Millis slow = 40ms;
    Millis medium = 20ms;
    Millis fast = 10ms;

    Millis intervalFor(int goals) const;
};

/// When the count-up stops.
enum class CountEnd {
    /// On the tick after the last goal, which shows the whole score.
    AfterLastGoal,
    /// On the first tick that shows the whole score, once the bars have moved by every goal.
    OnScore,
};

/// The score shown after `tick`: it grows by the points of an average goal, never past the points,
/// and the tick after the last goal of a count-up that ends there shows them all.
int countedScore(int tick, int goals, int points, CountEnd end = CountEnd::AfterLastGoal);

/// Where the count-up's beep goes: the first of the four channels that is free, else the fifth.
int beepChannel(const Audio& audio);

/// A bar of the count-up and the total it carries.
struct CountedBar {
    Ref<FinishLineBar> bar;
    TenfoldTally tally;
};

/// The count-up of the end of a points arcade or time game. On every tick until the last goal both
/// bars move on by a goal, raising their target and flashing when they pass it, and then the score
/// grows, until the tick on which it ends. It stops when it is destroyed.
class CountUp : public Owner {
public:
    struct Hooks {
        /// A bar has passed its mark, raised its target and flashed.
        std::function<void(FinishLineBar&)> milestone;
        /// After the bars have moved.
        std::function<void(int shownScore)> score;
        /// Once, after the last tick. Never without goals, when nothing is counted.
        std::function<void()> done;
    };

    CountUp(Runtime& runtime, int goals, int points, CountedBar mode, CountedBar overall,
            Hooks hooks, CountEnd end = CountEnd::AfterLastGoal, CountUpPace pace = {});

    const TenfoldTally& mode() const { return mode_.tally; }
    const TenfoldTally& overall() const { return overall_.tally; }

private:
    void tick();
    void advance(CountedBar& bar);
    bool ends(int shown) const;

    int goals_;
    int points_;
    CountEnd end_;
    int ticks_ = 0;
    CountedBar mode_;
    CountedBar overall_;
    Hooks hooks_;
    Timer timer_;
};

}  // namespace kit
