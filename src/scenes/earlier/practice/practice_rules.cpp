#include "scenes/earlier/practice/practice_rules.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

Vec2 practiceKick(Vec2 finger) {
    constexpr float kHardest = 1500;
    const Vec2 clamped{std::clamp(finger.x, -kHardest, kHardest),
                       std::clamp(finger.y, -kHardest, kHardest)};
    return clamped / 2;
}

float practiceDragKept(float speed) {
    if (speed < 20) return 0.55F;
    return speed < 60 ? 0.97F : 0.99F;
}

Vec2 practiceCurve(Vec2 velocity, float spin) {
    const float w = play::effectiveSpin(spin);
    if (std::abs(w) <= 250) return {};
    const float push = velocity.x * std::abs(w) / 1600;
    return {0.01F * push, (w < 0 ? -0.04F : 0.04F) * push};
}

int practicePoints(const play::Crossing& crossing, const Shot& shot, float screenHeight) {
    const bool inOffTheBar = shot.countTraversa > 0 && !shot.bandSparato;
    const int band =
        inOffTheBar
            ? 4
            : std::max(
                  1, static_cast<int>(std::floor((screenHeight - 25 - crossing.position.y) / 23)));
    const auto multiplier = static_cast<float>(shot.countTraversa + 1);
    return static_cast<int>(std::floor(multiplier * crossing.velocity.length() / 25)) * band;
}

}  // namespace scenes
