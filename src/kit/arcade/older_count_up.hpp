#pragma once

#include <functional>

#include "engine/owner.hpp"
#include "kit/arcade/milestones.hpp"
#include "kit/level/score_group.hpp"

namespace kit {

/// How the older arcade's end counts: faster, and by larger steps, the more goals there are.
struct OlderCountUpPace {
    Millis intervalFor(int goals) const;
    /// 1 below 50 goals, 7 below 200, else 13.
    int stepFor(int goals) const;
};

/// A filling bar of the older arcade's end and the total it carries.
struct OlderCountedBar {
    Ref<TotalGoalsBar> bar;
    StepTally tally;
};

/// The older arcade's count-up: one timer counts the goals by steps, moving both totals on by
/// each step and filling their bars, the overall one first. It stops when it is destroyed.
class OlderCountUp : public Owner {
public:
    struct Hooks {
        /// A total has passed its mark, which is now 2000 higher.
        std::function<void(TotalGoalsBar&)> milestone;
        /// The goals counted so far, after the bars have moved.
        std::function<void(int counted)> counted;
        /// Once the count reaches the goals. Never without goals, when nothing is counted.
        std::function<void()> done;
    };

    OlderCountUp(Runtime& runtime, int goals, OlderCountedBar mode, OlderCountedBar overall,
                 Hooks hooks);

    const StepTally& mode() const { return mode_.tally; }
    const StepTally& overall() const { return overall_.tally; }

private:
    void tick();
    void advance(OlderCountedBar& counted, int step);

    int goals_;
    int counted_ = 0;
    OlderCountedBar mode_;
    OlderCountedBar overall_;
    Hooks hooks_;
    Timer timer_;
};

}  // namespace kit
