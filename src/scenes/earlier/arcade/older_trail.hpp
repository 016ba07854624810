#pragma once

#include "play/touch_tracker.hpp"

namespace scenes {

/// The older arcade's trail in a layer of its own: every stretch of more than 20 units leaves a
/// faint segment, a short one in one style and a long one in another, that drifts on and fades.
/// Attach it after the tracker, which decides whose finger it is.
class OlderTrail {
public:
    OlderTrail(kit::Scene& scene, engine::Group& layer);
    OlderTrail(const OlderTrail&) = delete;

    void stop() { listener_.cancel(); }

    /// Where the last segment ended, from which the finger's push comes.
    engine::Vec2 anchor() const { return anchor_; }
    float angle() const { return angle_; }

private:
    void follow(const engine::Touch& touch);
    void drawShort(engine::Vec2 centre, engine::Vec2 stride, float length);
    void drawLong(engine::Vec2 centre, engine::Vec2 stride, float length);

    kit::Scene& scene_;
    engine::Group& layer_;
    engine::Subscription listener_;
    engine::Vec2 anchor_;
    float angle_ = 0;
};

}  // namespace scenes
