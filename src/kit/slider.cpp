/*
 * Scrolls a content group inside a fixed window. A finger moves the content directly through
 * `drag`, while `stepFrame` samples its speed; after the release `glide` carries on at that speed
 * and ends in `cont`, which tweens back into bounds. Position is handled as an offset that is 0 at
 * the start and negative further on.
 */
#include "kit/slider.hpp"

namespace kit {
namespace {

constexpr float kFrameMillis = static_cast<float>(kStep.count());
// Compared with a squared distance, so a drag begins after about 7.7 units.
constexpr float kSquaredDragThreshold = 60;

}  // namespace

Slider::Slider(Group& parent, Scene& owner, Axis axis, float width, float height)
    : Container(parent, width, height),
      back(add<Rect>(width, height, axis == Axis::Vertical ? kClear : kBlack.withAlpha(0.3F))),
      sl(at(add<Group>(), -width / 2, -height / 2)),
      owner_(owner),
      axis_(axis) {
    // A vertical list is its own gate at first: it takes no touches while it is fading.
    if (vertical()) visibilityGate_ = *this;
    onTouch([this](const Touch& touch) { onOwnTouch(touch); });
    onFrame([this](Frame) { stepFrame(); });
    onSystem([this](SystemEvent event) {
        if (event != SystemEvent::Resume && held()) release();
    });
}

void Slider::standStill(bool held) {
    stopMoving();
    vel_ = {};
    if (!held) cont();
}

void Slider::cont() {
    scrollTo(offset());
}

void Slider::bringIntoView(float start, float end) {
    // The inner bound brings the end into view and the outer one keeps the start from leaving it.
    // With a view of 300 at offset 0, a row from 400 to 450 scrolls to -150; one from 400 to 800
    // would need -500 but stops at -400.
    scrollTo(std::max(std::min(offset(), viewLength() - end), -start));
}

void Slider::scrollTo(float offset) {
    // With a view of 300, a content of 1000 and no margins, offsets are held between -700 and 0.
    const float target = std::clamp(offset, lastOffset() - margins.end, margins.start);
    // Content under a finger is not pulled away; the snap comes after the release.
    if (target == this->offset() || held()) return;
    const float place = target - viewLength() / 2;
    tim_.cancel();
    tim_ = vertical() ? tween(sl).to({.y = place}, 300ms, outQuad)
                      : tween(sl).to({.x = place}, 200ms, outExpo);
}

void Slider::aggiornaGrandezze(float width, float height) {
    // Read before the resize, because the offset is worked out from the view's length.
    const float scrolled = offset();
    setSize(width, height);
    setPosition(0, 0);
    back.setSize(width, height);
    sl.setPosition(-width / 2, -height / 2);
    setOffset(scrolled);
    cont();
}

void Slider::setOffset(float offset) {
    const float place = offset - viewLength() / 2;
    vertical() ? sl.setY(place) : sl.setX(place);
}

float Slider::contentLength() const {
    const Box content = sl.localBox();
    // At least the view's length, so `lastOffset` is never above 0 and short content rests at its
    // start.
    return std::max(viewLength(), along({content.right, content.bottom}));
}

bool Slider::takesTouches() const {
    return owner_.levelT == levelT_ && (!visibilityGate_ || visibilityGate_->alpha() == 1);
}

void Slider::onOwnTouch(const Touch& touch) {
    if (touch.began()) {
        // On a strip a second finger takes over; on a vertical list it is ignored.
        const bool free = held() ? !vertical() : !owner_.focusButton;
        if (free && takesTouches()) grab(touch, !vertical());
    } else if (finger_ == touch.id) {
        // Tested before the layer, so that a lift frees the finger even if the slider stopped
        // taking touches during the drag.
        if (touch.lifted()) {
            release();
        } else if (takesTouches()) {
            drag(along(touch.position));
        }
    }
}

void Slider::stopMoving() {
    isAcc_ = false;
    tim_.cancel();
}

void Slider::grab(const Touch& touch, bool dragging) {
    finger_ = touch.id;
    runtime().touches().setFocus(sl, touch.id);
    owner_.focusButton = sl;
    x_iniz_ = along(touch.position);
    bandMovimento_ = dragging;
    stopMoving();
}

void Slider::drag(float to) {
    const float distance = to - x_iniz_;
    if (!bandMovimento_ && distance * distance <= kSquaredDragThreshold) return;
    bandMovimento_ = true;
    // Beyond an end the content follows at half the distance: a pull of 10 moves it 5.
    const bool resists = distance > 0 ? offset() > margins.freePull : offset() < lastOffset();
    setOffset(offset() + (resists ? distance / 2 : distance));
    // Moves on only when the drag was applied, so the small distances before the threshold add up.
    x_iniz_ = to;
}

void Slider::release() {
    finger_.reset();
    owner_.focusButton.reset();
    owner_.touchEvent.reset();
    bandMovimento_ = false;
    // Set even after a drag that ended at rest, since it is `glide` that calls `cont` when the
    // speed is too low.
    isAcc_ = true;
}

void Slider::stepFrame() {
    if (paused_) return;
    // Sampled by frame, not by touch event, so a finger that stops before lifting brings in
    // samples of zero.
    if (held()) vel_.sample((offset() - offsetLastFrame_) / kFrameMillis);
    if (isAcc_) glide();
    offsetLastFrame_ = offset();
}

void Slider::glide() {
    const float speed = vel_.value();
    if (speed * speed < kGlideStop) {
        vel_ = {};
        isAcc_ = false;
        cont();
        return;
    }
    // The second argument tells whether the content is beyond either end. This step still uses the
    // speed read above; the damping shows from the next frame.
    vel_.damp(glideFriction(speed * speed, offset() > 0 || offset() < lastOffset()));
    setOffset(offset() + speed * kFrameMillis);
}

}  // namespace kit
