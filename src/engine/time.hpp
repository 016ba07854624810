#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

/// Logic advances in steps of this length, whatever the display's rate.
inline constexpr Millis kStep{1000.0 / 60};

/// Whether `now` has reached `moment`, allowing for the rounding of whole steps.
constexpr bool reached(Millis now, Millis moment) {
    return now + Millis(1e-3) >= moment;
}

}  // namespace engine
