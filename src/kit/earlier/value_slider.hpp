#pragma once

#include <functional>
#include <optional>

#include "engine/group.hpp"
#include "engine/shapes.hpp"

namespace kit {

/// The two looks of a value slider: a flat thin track, or a rounded one with a white knob.
enum class SliderLook { Android, Ios };

/// A horizontal slider of a value from 0 to 100, laid from its top-left corner.
class ValueSlider : public engine::Group {
public:
    /// Hears the new value whenever the player moves the knob.
    using Listener = std::function<void(float value)>;

    ValueSlider(Group& parent, float width, SliderLook look, Listener listener);

    float value() const { return value_; }
    /// Moves the knob without telling the listener. The knob stops at the ends.
    void setValue(float value);

private:
    void follow(const engine::Touch& touch);
    void show();

    const float width_;
    const float knobRadius_;
    Listener listener_;
    float value_ = 0;
    engine::Rect& area_;
    engine::Rect& track_;
    engine::Rect& filled_;
    engine::Circle& knob_;
    std::optional<engine::TouchId> finger_;
};

}  // namespace kit
