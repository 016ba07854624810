#pragma once

#include "play/rules.hpp"
#include "play/touch_tracker.hpp"

namespace play {

/// How a piece of a trail grows and fades as it drifts on for 600 ms.
struct TrailStyle {
    Millis grow = 400ms;
    Easing growing = linear;
    float scale = 1.5F;
    Millis fadeAfter = 400ms;
    Millis fade = 200ms;
    /// What a piece shrinks to as it fades.
    float fadeXScale = 0.15F;
    float fadeYScale = 0.1F;
    Easing fading = outExpo;
    Easing drift = outQuad;
};

/// Draws the tracked finger's trail into a layer of its own, a piece for every 20 units or more.
/// Attach it after the tracker.
class Trail {
public:
    /// `layer` is the scene's trail layer.
    Trail(Scene& scene, Group& layer, TrailStyle style = {});
    Trail(const Trail&) = delete;

    void stop() { listener_.cancel(); }

    /// The finger's last place.
    Vec2 point() const { return point_; }
    /// Of the latest piece, in degrees.
    float angle() const { return angle_; }

private:
    void follow(const Touch& touch);
    void drawPiece(Vec2 finger);

    Scene& scene_;
    Group& layer_;
    TrailStyle style_;
    Subscription listener_;
    Vec2 point_;
    Vec2 start_;
    float angle_ = 0;
};

}  // namespace play
