#pragma once

#include <functional>

#include "play/touch_tracker.hpp"

namespace play {

/// How the swiping modes draw the finger's path.
struct StripeStyle {
    /// The trail pictures "line_N" and "line_N_fine".
    int stripe = 5;
    Millis shrink = 200ms;
    /// Whether the finger's touch-down is its last place, from which a kick is measured. Its time
    /// always is.
    bool downIsAMove = true;
};

/// The finger's path in the swiping modes: every stretch of more than 5 units draws a stripe
/// above everything and may kick a ball it crosses. It keeps the finger's last place and time
/// for the kicks, so it must be attached after the tracker, which decides whose finger it is.
class StripeSwipe {
public:
    StripeSwipe(Scene& scene, Group& topLayer, StripeStyle style = {});
    StripeSwipe(const StripeSwipe&) = delete;

    void stop() { listener_.cancel(); }

    /// The finger's velocity from `from` to `touch`, since its last move.
    Vec2 velocity(Vec2 from, const Touch& touch) const;
    Vec2 lastPoint() const { return last_; }
    /// Of the latest stretch, in degrees.
    float angle() const { return angle_; }

    /// A stretch from `anchor` to the touch, before it is drawn.
    std::function<void(const Touch& touch, Vec2 anchor)> onStretch;

private:
    void follow(const Touch& touch);
    void draw(Vec2 anchor, Vec2 point, float length);

    Scene& scene_;
    Group& layer_;
    StripeStyle style_;
    Subscription listener_;
    Vec2 anchor_;
    Vec2 last_;
    Millis lastMove_{};
    float angle_ = 0;
};

}  // namespace play
