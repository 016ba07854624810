#include "scenes/earlier/time/swipe_trail.hpp"

#include "play/rules.hpp"
#include "scenes/earlier/time/time_rules.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kShortest = 5;
constexpr float kThickness = 15;

}  // namespace

SwipeTrail::SwipeTrail(Scene& scene, Group& layer)
    : scene_(scene),
      layer_(layer),
      listener_(scene.onScreenTouch([this](const Touch& touch) { follow(touch); })) {}

Vec2 SwipeTrail::velocityTo(Vec2 from, const Touch& touch) const {
    return fingerVelocity(from, touch.position, touch.time - lastMoveTime_);
}

void SwipeTrail::follow(const Touch& touch) {
    if (touch.began()) {
        // The tracker, which heard it first, has made it the tracked touch or not.
        if (scene_.touchEvent == touch.id) {
            followed_ = touch.id;
            point_ = touch.position;
            // A kick is measured from here: a finger put down beside the ball and swept onto it
            // kicks at its own pace, not at one taken from an earlier touch's last move.
            lastMove_ = touch.position;
            lastMoveTime_ = touch.time;
        }
        return;
    }
    if (followed_ != touch.id) return;
    if (touch.moved()) {
        const float d = std::floor((touch.position - point_).length());
        if (d > kShortest) {
            float heading = play::headingOf(touch.position - point_);
            angle_ = heading < 0 ? heading + 360 : heading;
            if (onStroke) onStroke(point_, touch, angle_);
            draw(touch.position, d);
            point_ = touch.position;
        }
        lastMove_ = touch.position;
        lastMoveTime_ = touch.time;
        return;
    }
    followed_.reset();
    // A cancelled touch is let go without acting.
    if (touch.phase == Touch::Phase::Ended && onLift) onLift();
}

void SwipeTrail::draw(Vec2 to, float length) {
    Image& tip = createImage(layer_, "ambience/line_5_fine.png", kThickness, kThickness);
    tip.setPosition(to);
    tip.setRotation(angle_);
    tween(tip).to({.scale = 0.1F}, 150ms).thenRemove();
    Image& body = createImage(layer_, "ambience/line_5.png", length, kThickness);
    body.setPosition((to + point_) / 2);
    body.setRotation(angle_);
    tween(body).to({.yScale = 0.1F}, 150ms).thenRemove();
}

}  // namespace scenes
