/*
 * Follows one finger at a time and moves the attached strip with it, then lets the strip glide and
 * snap. onTouch runs the press, the moves and the release, dragBy measures the strip's speed, and
 * glide spends that speed frame by frame until the snap takes over. finger_ carries the speed and
 * interval from the last move into the glide, so clearing it also ends the glide's motion.
 */
#include "scenes/earlier/menus/strip_drag.hpp"

#include <algorithm>

namespace scenes {

StripStep stepStrip(float x, float dx, float first, float last, float screenWidth) {
    // On a screen 480 wide the divisor is 6, so a step of 12 further out moves the strip by 2; a
    // step back inwards counts in full.
    const bool outwards = (x > first && dx > 0) || (x < last && dx < 0);
    return {.x = x + (outwards ? dx / (screenWidth / 80) : dx), .resisted = outwards};
}

StripDrag::StripDrag(engine::Owner& owner, float screenWidth)
    : owner_(owner),
      screenWidth_(screenWidth),
      screenTouch_(owner.onScreenTouch([this](const engine::Touch& touch) { onTouch(touch); })) {}

void StripDrag::attach(Strip strip) {
    strip_ = std::move(strip);
    attached_ = true;
    finger_ = {};
}

void StripDrag::detach() {
    attached_ = false;
    finger_ = {};
}

bool StripDrag::moves(const engine::Node& group) const {
    return attached_ && strip_.group == &group;
}

void StripDrag::end() {
    detach();
    screenTouch_.cancel();
    inertia_.cancel();
}

void StripDrag::onTouch(const engine::Touch& touch) {
    if (!attached_) return;
    if (touch.began()) {
        // While one finger holds the strip, a second one is ignored.
        if (finger_.id || !strip_.takes(touch.position)) return;
        finger_ = {.id = touch.id,
                   .downX = touch.position.x,
                   .lastX = touch.position.x,
                   .lastStripX = strip_.group->x(),
                   .lastTime = touch.time};
        inertia_.cancel();
        snapping_.cancel();
        strip_.taken();
        return;
    }
    if (finger_.id != touch.id) return;
    if (touch.moved()) {
        const float dx = touch.position.x - finger_.lastX;
        const float fromDown = touch.position.x - finger_.downX;
        // Squared, so that either direction counts: 6 units give 36 and wait, 7 give 49 and start.
        // lastX stays put until then, so the first step covers the whole distance.
        if (!finger_.started && fromDown * fromDown > kDragStart2) finger_.started = true;
        if (finger_.started) {
            dragBy(dx, touch.time);
            finger_.lastX = touch.position.x;
        }
        return;
    }
    finger_.id.reset();
    // A finger the platform took away leaves no speed behind.
    if (touch.phase == engine::Touch::Phase::Cancelled) finger_.speed = 0;
    // A plain tap comes here too: its interval is still zero, so the next frame goes straight to
    // the snap.
    inertia_ = owner_.onFrame([this](const engine::Frame&) { glide(); });
}

void StripDrag::dragBy(float dx, engine::Millis time) {
    engine::Node& group = *strip_.group;
    group.setX(stepStrip(group.x(), dx, strip_.first, strip_.last, screenWidth_).x);
    // Two moves in one instant would divide by nothing.
    const engine::Millis dt = std::max(time - finger_.lastTime, engine::Millis(1));
    // Taken from the strip's own movement and not the finger's, so resistance past an end slows
    // the glide as well.
    finger_.speed = (group.x() - finger_.lastStripX) / static_cast<float>(dt.count());
    finger_.interval = dt;
    finger_.lastStripX = group.x();
    finger_.lastTime = time;
}

void StripDrag::glide() {
    if (finger_.interval == engine::Millis(0)) {
        finger_.speed = 0;
    } else if (finger_.speed * finger_.speed < 0.4F) {
        finger_.speed = 0;
    } else {
        engine::Node& group = *strip_.group;
        const float x = group.x();
        float friction = finger_.speed * finger_.speed < 2 ? 0.8F : 0.98F;
        if (x > strip_.first || x < strip_.last) friction = 0.5F;
        // Each frame repeats the last move's interval: speed 2 over 16 ms moves the strip 32
        // units, and friction leaves 1.96.
        group.setX(x + finger_.speed * static_cast<float>(finger_.interval.count()));
        finger_.speed *= friction;
    }
    if (finger_.speed == 0 && !finger_.id) {
        inertia_.cancel();
        snapping_ = strip_.snap();
    }
}

}  // namespace scenes
