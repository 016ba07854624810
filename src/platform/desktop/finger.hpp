#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/events.hpp"

namespace platform {

using TouchSink = std::function<void(const engine::Touch&)>;

/// Where a pointing device was, in content units, and when, by a clock of its own.
struct Report {
    engine::Vec2 position;
    engine::Millis time{};
};

/// One press of a mouse or a touch screen, from its first touch event to its last.
///
/// A kick takes its speed from the last two events alone, but devices report whole pixels and whole
/// milliseconds, anything from 60 to 1000 times a second. So reports are gathered into about one
/// move a frame, a long move is cut into pieces too short to skip the ball, and each is stamped so
/// that its length over its time is the speed measured across the last two frames.
class Finger {
public:
    Finger(engine::TouchId id, Report pressed, TouchSink sink);

    void move(Report report);
    /// Once a frame, after that frame's reports.
    void advance(engine::Millis elapsed);
    void lift(Report report);
    void cancel();

private:
    /// A report that speed is measured from, and how far the stroke had come by then.
    struct Mark {
        Report report;
        float travelled = 0;
    };

    engine::Millis strokeTime() const;
    double measureSpeed(const Report& report);
    void sendWaiting();
    void send(engine::Touch::Phase phase, engine::Vec2 position, engine::Millis after);

    TouchSink sink_;
    engine::Touch sent_;
    Report latest_;
    bool dragging_ = false;
    bool waiting_ = false;
    engine::Millis quiet_{};
    /// When the finger was last seen before the present stroke.
    engine::Millis restedSince_;
    /// Of the present stroke, the movement since the last pause.
    std::deque<Mark> marks_;
};

}  // namespace platform
