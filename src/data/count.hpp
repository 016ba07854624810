#pragma once

#include <cstdint>
#include <limits>

namespace data {

/// A stored count of goals, points or golden balls. It never wraps: past its limit it holds there.
using Count = std::int64_t;

inline constexpr Count kCountLimit = std::numeric_limits<Count>::max();

/// The sum, held at the nearer limit when it would pass one.
constexpr Count saturatingAdd(Count a, Count b) {
    Count sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? kCountLimit : std::numeric_limits<Count>::min();
}

/// A price or a reward: one below 0, which no content has, costs and pays nothing.
constexpr Count atLeastZero(Count value) {
    return value < 0 ? 0 : value;
}

/// The difference, held at the nearer limit when it would pass one.
constexpr Count saturatingSub(Count a, Count b) {
    Count difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? kCountLimit : std::numeric_limits<Count>::min();
}

}  // namespace data
