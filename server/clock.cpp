/*
 * Makes clocks that give whole Unix seconds, from the system's time or from a chosen start.
 */
#include "server/clock.hpp"

#include <chrono>

namespace server {

using std::chrono::floor;
using std::chrono::seconds;

Clock systemClock() {
    return
        [] { return floor<seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); };
}

Clock clockStartingAt(std::int64_t unixSeconds) {
    // The steady clock keeps changes of the system's time out of the result.
    return [unixSeconds, start = std::chrono::steady_clock::now()] {
        return unixSeconds + floor<seconds>(std::chrono::steady_clock::now() - start).count();
    };
}

}  // namespace server
