#include "scenes/earlier/practice/practice_rules.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

Vec2 practiceKick(Vec2 finger) {
    constexpr float kHardest = 1500;
    const Vec2 strike = finger * 1.5F;
    const Vec2 clamped{std::clamp(strike.x, -kHardest, kHardest),
                       std::clamp(strike.y, -kHardest, kHardest)};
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

namespace scenes {

play::ArcadeServe crossedBall(int r, int torque, float screenWidth) {
    const auto rf = static_cast<float>(r);
    const auto t = static_cast<float>(torque);
    const float width = screenWidth;
    if (r < 150) return {{width + 40, rf}, {-340, 20 - 2 * rf}, t};
    const float twoFifths = width / 2.5F;
    if (width - rf > twoFifths) return {{width - rf, -40}, {rf - 300, 100}, t};
    // Further in than two fifths, it drops there with its spin turned back.
    return {{twoFifths, -40}, {}, width - rf == twoFifths ? t : t - 70};
}

}  // namespace scenes
