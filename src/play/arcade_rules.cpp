/*
 * Holds the arcade arithmetic for drag, the cost of a lost ball, a random serve and a turning
 * push. Nothing is kept between calls, and a serve's torque has no effect until it is passed to
 * applyTorque with the new ball's body.
 */
#include "play/arcade_rules.hpp"

namespace play {

Vec2 ambienceDrag(Vec2 velocity) {
    const float speed = speedOf(velocity);
    if (speed == 0) return {};
    const float k = std::abs(velocity.y) > 30 ? std::abs(velocity.y) / 30 : 1;
    // At (30, 40) the speed is 50 and k is 4/3, which gives about (-0.225, -0.133).
    return {-velocity.x / (speed * k) / 2, -velocity.y / (3 * speed) / 2};
}

bool leavingCosts(const Shot& ball) {
    if (ball.sensor_band) return false;
    return !ball.band_err || (!ball.bandSparato && !ball.bandTraversa());
}

ArcadeServe arcadeServe(engine::Random& random, float screenWidth) {
    const auto r = static_cast<float>(random.between(1, 400));
    const auto speed = static_cast<float>(random.between(200, 300));
    auto torque = static_cast<float>(random.between(-75, 10));
    const float width = screenWidth;
    // At width 480, r = 100 enters from the right at (520, 100), r = 200 from the top at (280,
    // -40), and r = 300 drops without sideways speed from (192, -40).
    if (r < 150) {
        return {{width + 40, r}, {-340 - 5 * (width + 40) / 12, speed - 2 * r + 20}, torque};
    }
    if (width - r >= width / 2.5F) {
        return {{width - r, -40}, {r - 300 - 5 * (width - r) / 12, speed + 100}, torque};
    }
    return {{width / 2.5F, -40}, {0, 2 * speed}, torque - 70};
}

void applyTorque(Body& body, float torque) {
    // Two equal and opposite pushes half a metre either side of the centre.
    constexpr float kArm = 15;
    const Vec2 centre = body.node().position();
    const float push = torque;
    body.applyForce({0, push}, centre + Vec2{kArm, 0});
    body.applyForce({0, -push}, centre - Vec2{kArm, 0});
}

}  // namespace play
