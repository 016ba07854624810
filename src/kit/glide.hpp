#pragma once

// What a flung list and the flung map have in common.
namespace kit {

/// The speed of something that is being dragged along one axis, in units a millisecond.
class DragSpeed {
public:
    /// Takes one frame's measurement.
    void sample(float measured) {
        // A pointer may skip a frame in mid-swipe; only a second still frame means it has stopped.
        stillFramePassed_ = value_ != 0 && measured == 0 && !stillFramePassed_;
        if (!stillFramePassed_) value_ = measured;
    }
    void damp(float friction) {
        value_ *= friction;
        stillFramePassed_ = false;
    }
    float value() const { return value_; }

private:
    float value_ = 0;
    bool stillFramePassed_ = false;
};

/// Below this squared speed a glide is over.
inline constexpr float kGlideStop = 0.01F;

/// What a glide keeps of its speed from one frame to the next.
constexpr float glideFriction(float squaredSpeed, bool beyondBounds) {
    if (beyondBounds) return 0.6F;
    return squaredSpeed < 2 ? 0.96F : 0.94F;
}

}  // namespace kit
