#pragma once

#include <functional>
#include <span>
#include <vector>

#include "kit/earlier/value_slider.hpp"

namespace kit {

/// How a colour slider's value, from 0 to 100, gives a component from 0 to 255, and back.
struct ComponentScale {
    float lowest;
    float range;

    float componentOf(float value) const { return value / 100 * range + lowest; }
    float valueOf(float component) const { return (component - lowest) / range * 100; }
};

/// A colour component never goes below 25, so that a swatch never turns black; an alpha may.
inline constexpr ComponentScale kColourScale{25, 230};
inline constexpr ComponentScale kAlphaScale{0, 255};

/// Red, green and blue, and the alpha where there is a fourth component.
engine::Color colorOf(std::span<const float> components);

/// What every colour panel does: a slider for each component of a colour, which sets that
/// component and paints the colour as the player moves it. The panel that holds it lays the
/// sliders out and says what to paint.
class ColorSliders {
public:
    using Paint = std::function<void(std::span<const float> components)>;

    /// The components stay the caller's; a move writes into them.
    ColorSliders(std::span<float> components, Paint paint);

    /// The slider of the next component, in `panel`, set to the component.
    ValueSlider& add(engine::Group& panel, float width, SliderLook look, ComponentScale scale);
    /// The sliders follow the components, telling nobody.
    void show();
    /// One for each component, in order.
    const std::vector<ValueSlider*>& sliders() const { return sliders_; }

private:
    std::span<float> components_;
    Paint paint_;
    std::vector<ComponentScale> scales_;
    std::vector<ValueSlider*> sliders_;
};

}  // namespace kit
