#include "platform/desktop/finger.hpp"

#include <utility>

namespace platform {

using namespace std::chrono_literals;
using engine::Millis;
using Phase = engine::Touch::Phase;

namespace {

// A click shakes the mouse a little, and on the ball that would be a kick.
constexpr float kSlop = 3;
constexpr float kLongestMove = 20;
// In units a millisecond; keeps the stamps finite.
constexpr double kSlowest = 0.001;

// A longer silence ends a stroke.
constexpr Millis kPause = 45ms;
// Over less than this, the rounding of pixels and stamps shows in the speed.
constexpr Millis kMeasuringTime = 24ms;
// Over less than this, the rounding of pixels shows in the direction.
constexpr Millis kAimingTime = 12ms;
// The game counts anything shorter as a millisecond.
constexpr Millis kShortestMove = 4ms;

}  // namespace

Finger::Finger(engine::TouchId id, Report pressed, TouchSink sink)
    : sink_(std::move(sink)),
      sent_{.id = id, .time = pressed.time},
      latest_(pressed),
      restedSince_(pressed.time) {
    send(Phase::Began, pressed.position, 0ms);
}

void Finger::move(Report report) {
    if (report.position == latest_.position) return;

    const Millis gap = report.time - latest_.time;
    if (gap > kPause) {
        sendWaiting();
        marks_.clear();
    } else if (gap > 0ms && waiting_ && latest_.time - marks_.back().report.time > kMeasuringTime) {
        // The frame is late; one long move would flatten the path and its speed.
        sendWaiting();
    }

    // Nobody knows when a stroke began, so it is timed from its first report.
    if (marks_.empty()) {
        restedSince_ = latest_.time;
        marks_.push_back({report});
    } else if (report.time == marks_.front().report.time) {
        marks_ = {{report}};
    }
    latest_ = report;
    waiting_ = true;
    quiet_ = 0ms;
}

void Finger::advance(Millis elapsed) {
    if (!waiting_) return;
    const bool measurable =
        strokeTime() >= kMeasuringTime && latest_.time - marks_.back().report.time >= kAimingTime;
    if (measurable || quiet_ > kPause) sendWaiting();
    quiet_ += elapsed;
}

void Finger::lift(Report report) {
    move(report);
    sendWaiting();
    send(Phase::Ended, report.position, std::max(report.time - latest_.time, Millis{}));
}

void Finger::cancel() {
    send(Phase::Cancelled, sent_.position, 0ms);
}

Millis Finger::strokeTime() const {
    return latest_.time - marks_.front().report.time;
}

double Finger::measureSpeed(const Report& report) {
    const Mark last = marks_.back();
    marks_.push_back({report, last.travelled + (report.position - last.report.position).length()});
    while (marks_.size() > 2 && report.time - marks_[1].report.time >= kMeasuringTime) {
        marks_.pop_front();
    }
    if (strokeTime() >= kShortestMove) {
        return (marks_.back().travelled - marks_.front().travelled) / strokeTime().count();
    }
    // A single jump: all that is known is how long the finger had been still.
    const Millis time = std::max(report.time - restedSince_, kShortestMove);
    return (report.position - sent_.position).length() / time.count();
}

void Finger::sendWaiting() {
    if (!std::exchange(waiting_, false)) return;
    const double speed = std::max(measureSpeed(latest_), kSlowest);

    const engine::Vec2 from = sent_.position;
    const engine::Vec2 path = latest_.position - from;
    dragging_ = dragging_ || path.length() > kSlop;
    if (!dragging_) return;

    const float pieces = std::ceil(path.length() / kLongestMove);
    for (float piece = 1; piece <= pieces; ++piece) {
        send(Phase::Moved, from + path * (piece / pieces), Millis(path.length() / pieces / speed));
    }
}

void Finger::send(Phase phase, engine::Vec2 position, Millis after) {
    sent_ = {phase, sent_.id, position, sent_.time + after};
    sink_(sent_);
}

}  // namespace platform
