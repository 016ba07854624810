#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a direction in content units; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An upright rectangle, given by its edges.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Box around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    Box grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box united(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    /// Meaningful only for boxes that overlap.
    Box intersected(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }

    friend bool operator==(const Box&, const Box&) = default;
};

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves to `position`.
    static Transform placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 applyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The upright box around the mapped corners.
    Box apply(const Box& box) const;
    /// A map that flattens the plane has no inverse; it gives points that lie in no box.
    Transform inverse() const;

    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToDirection(inner.xAxis), outer.applyToDirection(inner.yAxis),
                outer.apply(inner.origin)};
    }
};

}  // namespace engine
