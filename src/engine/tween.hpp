#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/easing.hpp"
#include "engine/signal.hpp"
#include "engine/time.hpp"

namespace engine {

class Node;
struct TweenState;

/// The properties that one leg of a tween changes.
struct Pose {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> width;
    std::optional<float> height;
    /// Both axes at once.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

/// Legs that run one after the other and end with their node. A leg reads its starting values
/// when it begins. Motions that overlap are separate tweens.
class Tween : public Subscription {
public:
    using Subscription::Subscription;

    Tween to(const Pose& target, Millis duration, Easing easing = linear);
    /// Jumps to `start` and moves back to where the node was.
    Tween from(const Pose& start, Millis duration, Easing easing = linear);
    Tween wait(Millis duration);
    /// Inside the last action of a tween, the tween is no longer active.
    Tween then(std::function<void()> action);
    Tween thenRemove();
    /// Names the tween for `Tweens::cancel`.
    Tween tag(std::string_view name);
};

Tween tween(Node& node);

/// Every tween of the run.
class Tweens {
public:
    Tween start(Node& node, Millis now);
    void cancel(std::string_view tag);
    void cancel(const Node& node);
    void advanceTo(Millis now);
    std::size_t size() const;

private:
    TaskList<TweenState> tweens_;
};

}  // namespace engine
