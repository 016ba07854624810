#pragma once

#include <functional>
#include <optional>

#include "engine/node.hpp"
#include "engine/tween.hpp"

namespace scenes {

/// How far a finger moves sideways before a press on a strip becomes a drag: the root of 40.
inline constexpr float kDragStart2 = 40;

/// A strip's x after a finger's step of `dx`, and whether the strip gave way: past either end, a
/// finger that moves further out moves it only 80 units for a screen's width.
struct StripStep {
    float x;
    bool resisted;
};
StripStep stepStrip(float x, float dx, float first, float last, float screenWidth);

/// The older editor's one drag, which its page strips and its ball chooser take turns with: it
/// moves a strip sideways with the finger, gives way a little past either end, lets the strip
/// glide on after the release and then hands it to the strip's snap.
class StripDrag {
public:
    /// What the drag moves, and what the strip does around it.
    struct Strip {
        engine::Node* group = nullptr;
        /// The strip's x at its last resting place and at its first.
        float last = 0;
        float first = 0;
        /// Whether a finger that goes down there takes the strip.
        std::function<bool(engine::Vec2)> takes;
        /// As a finger takes it.
        std::function<void()> taken;
        /// Brings it to rest; a finger that takes it again cuts the snap short.
        std::function<engine::Tween()> snap;
    };

    /// Listens to the screen's touches for `owner`, whose width sets how far a strip gives way.
    StripDrag(engine::Owner& owner, float screenWidth);
    StripDrag(const StripDrag&) = delete;
    StripDrag& operator=(const StripDrag&) = delete;

    /// The drag follows this strip from the next finger on.
    void attach(Strip strip);
    /// It follows none; a glide under way still ends in the last one's snap.
    void detach();
    bool moves(const engine::Node& group) const;
    void stopGliding() { inertia_.cancel(); }
    void stopSnapping() { snapping_.cancel(); }
    /// Deaf to every finger from now on.
    void end();

private:
    struct Finger {
        std::optional<engine::TouchId> id;
        float downX = 0;
        float lastX = 0;
        bool started = false;
        float speed = 0;
        engine::Millis interval{};
        float lastStripX = 0;
        engine::Millis lastTime{};
    };

    void onTouch(const engine::Touch& touch);
    void dragBy(float dx, engine::Millis time);
    void glide();

    engine::Owner& owner_;
    const float screenWidth_;
    Strip strip_;
    bool attached_ = false;
    Finger finger_;
    engine::Subscription screenTouch_;
    engine::Subscription inertia_;
    engine::Tween snapping_;
};

}  // namespace scenes
