#pragma once

#include <functional>

#include "kit/scene.hpp"

namespace play {

using namespace kit;

/// Follows the one touch that a scene tracks, its `touchEvent`: where and when the finger went down
/// and last moved. It hears each event after the nodes under the finger, so they
/// can still read where the finger was before.
class TouchTracker {
public:
    explicit TouchTracker(Scene& scene);
    TouchTracker(const TouchTracker&) = delete;

    /// No touch is tracked, or this is the tracked one.
    bool admits(const Touch& touch) const;
    Vec2 position() const { return position_; }
    /// The finger's velocity, in units a second, from its last tracked place and time to `touch`.
    Vec2 velocityTo(const Touch& touch) const;

    /// The control that a finger went down on, until it slides off or lifts.
    void press(Node& control);
    bool pressed(const Node& control) const { return pressed_.is(control); }
    /// Whether the control was pressed; it no longer is, and keeps its scale.
    bool release(const Node& control);
    /// Shows the pressed control released.
    void letGo();

    /// Hears nothing more.
    void stop() { listener_.cancel(); }

    /// Any release of the tracked touch.
    std::function<void()> onRelease;

private:
    void track(const Touch& touch);

    Scene& scene_;
    Subscription listener_;
    Vec2 position_;
    Millis moveTime_{};
    Ref<Node> pressed_;
};

}  // namespace play
