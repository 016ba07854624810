/*
 * Builds, applies and inverts the affine maps that carry boxes and points between a node's
 * coordinates, its parent's and the screen.
 */
#include "engine/geometry.hpp"

#include <limits>

namespace engine {

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    // With y growing downwards, 90 degrees takes the x axis to (0, 1), which is clockwise on the
    // screen.
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

// The sums of absolute edge components span the mapped corners: a 10 by 10 box turned 45 degrees
// becomes about 14.1 each way.
Box Transform::apply(const Box& box) const {
    const Vec2 across = xAxis * box.width();
    const Vec2 down = yAxis * box.height();
    return Box::around(apply(box.centre()), {std::abs(across.x) + std::abs(down.x),
                                             std::abs(across.y) + std::abs(down.y)});
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::max();
        return {{}, {}, {kNowhere, kNowhere}};
    }
    Transform result{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the move after the axes are inverted: for scale 2 and origin (10, 0) this gives (-5,
    // 0).
    result.origin = -result.applyToDirection(origin);
    return result;
}

}  // namespace engine
