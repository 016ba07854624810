/*
 * Plays a pinch with two made-up fingers: `turn` starts it and sets the spread to reach, `advance`
 * eases towards that and ends it once the wheel has rested. `now_` is the sum of the elapsed
 * times, so a turn is dated by the last `advance`.
 */
#include "platform/desktop/wheel_pinch.hpp"

#include <utility>

namespace platform {

using namespace std::chrono_literals;
using Phase = engine::Touch::Phase;

namespace {

// Real fingers count up from 0.
constexpr engine::TouchId kLeftFinger = -1;
constexpr engine::TouchId kRightFinger = -2;

constexpr float kAboveTheScreen = -2000;
constexpr float kFirstSpread = 20;
constexpr float kWidestRange = 30;
constexpr float kZoomPerNotch = 1.15F;
constexpr engine::Millis kEasing = 45ms;
constexpr engine::Millis kHold = 250ms;

}  // namespace

void WheelPinch::turn(float notches) {
    if (notches == 0) return;
    if (!std::exchange(active_, true)) {
        spread_ = wantedSpread_ = kFirstSpread;
        send(Phase::Began);
    }
    // Notches multiply: two from the start want 20 * 1.15 * 1.15 = 26.45. The clamp holds the
    // spread between 0.67 and 600.
    wantedSpread_ = std::clamp(wantedSpread_ * std::pow(kZoomPerNotch, notches),
                               kFirstSpread / kWidestRange, kFirstSpread * kWidestRange);
    lastTurn_ = now_;
}

void WheelPinch::advance(engine::Millis elapsed) {
    now_ += elapsed;
    if (!active_) return;
    // 45 ms leave 37 % of the gap, however they are split into frames.
    spread_ = std::lerp(wantedSpread_, spread_, static_cast<float>(std::exp(-elapsed / kEasing)));
    send(Phase::Moved);
    if (now_ - lastTurn_ > kHold) end();
}

void WheelPinch::end() {
    if (std::exchange(active_, false)) send(Phase::Cancelled);
}

void WheelPinch::send(Phase phase) const {
    sink_({phase, kLeftFinger, {-spread_ / 2, kAboveTheScreen}, now_});
    sink_({phase, kRightFinger, {spread_ / 2, kAboveTheScreen}, now_});
}

}  // namespace platform
