#pragma once

#include <cstdint>

#include "engine/time.hpp"

namespace kit {

/// The mark of the points arcade's and the time modes' bars: the first of 1000, 10000 and so on
/// that is greater than the total. Past a million it goes on by ten, and from 10^18 the mark is
/// the greatest count, which no total passes.
std::int64_t tenfoldMilestone(std::int64_t total);

/// A total on its way to a tenfold mark.
struct TenfoldTally {
    std::int64_t total = 0;
    std::int64_t milestone = tenfoldMilestone(total);

    /// Returns whether the goals took the total past its mark, which is then ten times higher, or
    /// the greatest count. The total holds at that count.
    bool add(std::int64_t goals);
};

/// The mark of the older arcade's bars: 1000 up to a total of 1000, else the first of 3000,
/// 5000, 7000 and so on above it, held at the greatest count.
std::int64_t stepMilestone(std::int64_t total);

/// A total on its way to an older arcade's mark.
struct StepTally {
    std::int64_t total = 0;
    std::int64_t milestone = stepMilestone(total);

    /// Returns whether the goals took the total past its mark, which is then 2000 higher. Both
    /// hold at the greatest count.
    bool add(std::int64_t goals);
};

}  // namespace kit
