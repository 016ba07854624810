#include "scenes/earlier/practice/practice_rules.hpp"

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
