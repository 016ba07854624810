#pragma once

#include <functional>

#include "kit/scene.hpp"
#include "play/effects.hpp"

namespace play {

/// Follows one finger at a time, the scene's `touchEvent`, and draws its trail. It hears each
/// event after the nodes under the finger.
class Swipe {
public:
    Swipe(Scene& scene, Effects& effects);
    Swipe(const Swipe&) = delete;

    bool follows(const Touch& touch) const { return scene_.touchEvent == touch.id; }
    /// The finger's latest event.
    const Touch& last() const { return last_; }
    /// Of the latest piece of the trail.
    float angle() const { return angle_; }
    void stop() { listener_.cancel(); }

    std::function<void()> onRelease;

private:
    void track(const Touch& touch);
    void drawTrail(Vec2 finger);

    Scene& scene_;
    Effects& effects_;
    Subscription listener_;
    Touch last_;
    Vec2 anchor_;
    float angle_ = 0;
};

}  // namespace play
