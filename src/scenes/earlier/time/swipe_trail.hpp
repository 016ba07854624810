#pragma once

#include <functional>
#include <optional>

#include "kit/scene.hpp"

namespace scenes {

/// The time mode's finger trail: every stroke longer than 5 draws a piece of the trail and may
/// sweep through the ball. It follows the scene's tracked touch, and keeps where and when that
/// finger went down or last moved, which a kick measures from.
class SwipeTrail {
public:
    /// `layer` lies above the scene.
    SwipeTrail(kit::Scene& scene, engine::Group& layer);
    SwipeTrail(const SwipeTrail&) = delete;

    /// A stroke from `from` to the touch, at `angle` degrees.
    std::function<void(engine::Vec2 from, const engine::Touch& touch, float angle)> onStroke;
    /// The tracked touch is lifted, not cancelled.
    std::function<void()> onLift;

    engine::Vec2 point() const { return point_; }
    engine::Vec2 lastMove() const { return lastMove_; }
    float angle() const { return angle_; }
    /// The finger's velocity from `from` to the touch, over the time since its last move.
    engine::Vec2 velocityTo(engine::Vec2 from, const engine::Touch& touch) const;

    void stop() { listener_.cancel(); }

private:
    void follow(const engine::Touch& touch);
    void draw(engine::Vec2 to, float length);

    kit::Scene& scene_;
    engine::Group& layer_;
    engine::Subscription listener_;
    std::optional<engine::TouchId> followed_;
    engine::Vec2 point_;
    engine::Vec2 lastMove_;
    engine::Millis lastMoveTime_{};
    float angle_ = 0;
};

}  // namespace scenes
