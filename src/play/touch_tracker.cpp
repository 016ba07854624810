#include "play/touch_tracker.hpp"

namespace play {
namespace {

/// The box of a control as it was built, whatever it has swollen to.
bool within(const Node& control, Vec2 point) {
    const Vec2 half{control.width() / 2, control.height() / 2};
    const Vec2 centre =
        control.parent() ? control.parent()->toScreen(control.position()) : control.position();
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

}  // namespace

TouchTracker::TouchTracker(Scene& scene)
    : scene_(scene), listener_(scene.onScreenTouch([this](const Touch& touch) { track(touch); })) {}

bool TouchTracker::admits(const Touch& touch) const {
    return !scene_.touchEvent || *scene_.touchEvent == touch.id;
}

Vec2 TouchTracker::velocityTo(const Touch& touch) const {
    const auto dt = std::max<Millis>(touch.time - moveTime_, 1ms);
    return (touch.position - position_) * static_cast<float>(1s / dt);
}

void TouchTracker::press(Node& control) {
    pressed_ = control;
    tween(control).to({.scale = 1.2}, 100ms);
}

bool TouchTracker::release(const Node& control) {
    if (!pressed(control)) return false;
    pressed_.reset();
    return true;
}

void TouchTracker::letGo() {
    if (Node* control = pressed_.get()) tween(*control).to({.scale = 1}, 100ms);
    pressed_.reset();
}

void TouchTracker::track(const Touch& touch) {
    if (!admits(touch)) return;
    if (touch.began()) {
        // Or a finger put down beside the ball and swept onto it would be measured from the last
        // move of some earlier touch, and barely push it.
        position_ = touch.position;
        moveTime_ = touch.time;
        scene_.touchEvent = touch.id;
    } else if (touch.moved()) {
        position_ = touch.position;
        moveTime_ = touch.time;
        if (pressed_ && !within(*pressed_, touch.position)) letGo();
    } else {
        scene_.touchEvent.reset();
        letGo();
        if (onRelease) onRelease();
    }
}

}  // namespace play
