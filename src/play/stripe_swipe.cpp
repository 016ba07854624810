/*
 * Cuts the tracked finger's path into stretches, each offered to onStretch and then drawn as a
 * stripe that shrinks away. The anchor advances only with a long enough stretch, while the last
 * place and time advance with each move.
 */
#include "play/stripe_swipe.hpp"

#include <fmt/core.h>

#include "play/rules.hpp"

namespace play {

StripeSwipe::StripeSwipe(Scene& scene, Group& topLayer, StripeStyle style)
    : scene_(scene),
      layer_(topLayer),
      style_(style),
      listener_(scene.onScreenTouch([this](const Touch& touch) { follow(touch); })) {}

Vec2 StripeSwipe::velocity(Vec2 from, const Touch& touch) const {
    // At least 1 ms, so two events with the same time cannot divide by zero. Over 20 ms, 6 units
    // make 300 a second.
    const auto dt = std::max<Millis>(touch.time - lastMove_, 1ms);
    return (touch.position - from) * static_cast<float>(1s / dt);
}

void StripeSwipe::follow(const Touch& touch) {
    if (scene_.touchEvent != touch.id) return;
    if (touch.began()) {
        anchor_ = touch.position;
        // A finger put down beside the ball and swept onto it kicks at its own pace, not at
        // one measured from an earlier touch.
        lastMove_ = touch.time;
        if (style_.downIsAMove) last_ = touch.position;
        return;
    }
    if (!touch.moved()) return;
    const Vec2 stretch = touch.position - anchor_;
    // Rounded down, so 5.9 draws nothing; the anchor stays and the distance adds to the next move.
    const float d = std::floor(stretch.length());
    if (d > 5) {
        angle_ = headingOf(stretch);
        // Called before lastMove_ changes below, so velocity() still measures from the previous
        // move.
        if (onStretch) onStretch(touch, anchor_);
        draw(anchor_, touch.position, d);
        anchor_ = touch.position;
    }
    last_ = touch.position;
    lastMove_ = touch.time;
}

void StripeSwipe::draw(Vec2 anchor, Vec2 point, float length) {
    Image& cap =
        at(createImage(layer_, fmt::format("ambience/line_{}_fine.png", style_.stripe), 15, 15),
           point.x, point.y);
    cap.setRotation(angle_);
    tween(cap).to({.scale = 0.1}, style_.shrink).thenRemove();
    Image& piece =
        createImage(layer_, fmt::format("ambience/line_{}.png", style_.stripe), length, 15);
    piece.setPosition((anchor + point) / 2);
    piece.setRotation(angle_);
    tween(piece).to({.yScale = 0.1}, style_.shrink).thenRemove();
}

}  // namespace play
