#pragma once

#include "platform/desktop/finger.hpp"

namespace platform {

/// Two fingers that part or close as the wheel turns. They lie far above the screen and end as
/// cancelled, so only screen-wide listeners hear them: they can press nothing and kick nothing.
class WheelPinch {
public:
    explicit WheelPinch(TouchSink sink) : sink_(std::move(sink)) {}

    /// Positive notches zoom in.
    void turn(float notches);
    /// Once a frame.
    void advance(engine::Millis elapsed);
    void end();

private:
    void send(engine::Touch::Phase phase) const;

    TouchSink sink_;
    bool active_ = false;
    float spread_ = 0;
    float wantedSpread_ = 0;
    engine::Millis now_{};
    engine::Millis lastTurn_{};
};

}  // namespace platform
