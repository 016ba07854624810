/*
 * Moves a colour's components back and forth between a caller's span and a set of sliders. A
 * slider's scale turns its value into the component, which is stored before the callback paints
 * the whole span. Sliders, scales and components share one index, so add() follows component order
 * and stays within the span's length.
 */
#include "kit/earlier/color_sliders.hpp"

namespace kit {

engine::Color colorOf(std::span<const float> components) {
    const float alpha = components.size() > 3 ? components[3] : 255;
    return engine::rgb(components[0], components[1], components[2], alpha);
}

ColorSliders::ColorSliders(std::span<float> components, Paint paint)
    : components_(components), paint_(std::move(paint)) {}

ValueSlider& ColorSliders::add(engine::Group& panel, float width, SliderLook look,
                               ComponentScale scale) {
    const std::size_t component = sliders_.size();
    ValueSlider& slider = panel.add<ValueSlider>(width, look, [this, component](float value) {
        // With kColourScale, a value of 50 gives 50 / 100 * 230 + 25 = 140.
        components_[component] = scales_[component].componentOf(value);
        paint_(components_);
    });
    slider.setValue(scale.valueOf(components_[component]));
    scales_.push_back(scale);
    sliders_.push_back(&slider);
    return slider;
}

void ColorSliders::show() {
    for (std::size_t component = 0; component < sliders_.size(); ++component) {
        sliders_[component]->setValue(scales_[component].valueOf(components_[component]));
    }
}

}  // namespace kit
