/*
 * Claims a finger as the scene's touchEvent when none is tracked, follows it until it lifts and
 * lays its trail.
 */
#include "play/swipe.hpp"

namespace play {

Swipe::Swipe(Scene& scene, Effects& effects)
    : scene_(scene),
      effects_(effects),
      listener_(scene.onScreenTouch([this](const Touch& touch) { track(touch); })) {}

void Swipe::track(const Touch& touch) {
    if (scene_.touchEvent && !follows(touch)) return;
    if (touch.began()) {
        scene_.touchEvent = touch.id;
        anchor_ = touch.position;
        last_ = touch;
    } else if (touch.lifted()) {
        // Cleared first, so onRelease finds no finger tracked.
        scene_.touchEvent.reset();
        if (onRelease) onRelease();
    } else if (follows(touch)) {
        drawTrail(touch.position);
        last_ = touch;
    }
}

void Swipe::drawTrail(Vec2 finger) {
    constexpr float kStride = 20;
    const Vec2 stride = finger - anchor_;
    // The anchor stays on a short stride, so two moves of 12 units in line draw one piece.
    if (speedOf(stride) <= kStride) return;
    effects_.trail((finger + last_.position) / 2, stride);
    anchor_ = finger;
    angle_ = headingOf(stride);
}

}  // namespace play
