#pragma once

#include <algorithm>

#include "engine/time.hpp"

namespace platform {

/// Turns real time into whole steps of the game.
class StepClock {
public:
    /// Time beyond this is dropped: after a stall the game goes on rather than races.
    static constexpr int kMostStepsAtOnce = 6;

    /// The steps that are due once `elapsed` more has passed.
    int advance(engine::Millis elapsed) {
        owed_ = std::min(owed_ + elapsed, engine::kStep * (kMostStepsAtOnce + 0.5));
        const int steps = static_cast<int>(owed_ / engine::kStep);
        owed_ -= engine::kStep * steps;
        return steps;
    }

    engine::Millis untilNextStep() const { return engine::kStep - owed_; }

private:
    engine::Millis owed_{};
};

}  // namespace platform
