#pragma once

#include <cstdint>
#include <functional>

namespace server {

/// The present time in Unix seconds. Called from the server's threads, one at a time.
using Clock = std::function<std::int64_t()>;

Clock systemClock();

/// A clock that reads `unixSeconds` now and runs on from there.
Clock clockStartingAt(std::int64_t unixSeconds);

/// Match dates and week stamps count seconds from this Monday, 00:00 UTC.
inline constexpr std::int64_t kWeekEpoch = 1375660800;
inline constexpr std::int64_t kWeekLength = 604800;

/// The start of the week that holds `unixSeconds`, in seconds from the week epoch.
constexpr std::int64_t weekStart(std::int64_t unixSeconds) {
    return (unixSeconds - kWeekEpoch) / kWeekLength * kWeekLength;
}

}  // namespace server
