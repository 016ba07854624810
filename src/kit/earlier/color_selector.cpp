#include "kit/earlier/color_selector.hpp"

#include <array>

#include "kit/panel.hpp"

namespace kit {
namespace {

using namespace engine;

constexpr std::size_t kAlpha = 3;
constexpr float kRowStep = 34;
constexpr float kSwatch = 24;
constexpr float kSliderLeft = 44;
constexpr float kSliderWidth = 180;
/// The wider frame of the picker with an alpha.
constexpr float kAlphaFrameWidth = 250;
constexpr float kMargin = 10;

// A colour component never goes below 25, so that a swatch never turns black.
constexpr float kLowest = 25;
constexpr float kRange = 230;

float componentOf(std::size_t component, float value) {
    if (component == kAlpha) return value / 100 * 255;
    return value / 100 * kRange + kLowest;
}

float valueOf(std::size_t component, float c) {
    if (component == kAlpha) return c / 255 * 100;
    return (c - kLowest) / kRange * 100;
}

Color tone(std::size_t component, float strong) {
    std::array<float, 3> parts{kLowest, kLowest, kLowest};
    parts[component] = strong;
    return rgb(parts[0], parts[1], parts[2]);
}

/// Dark at the top, bright at the bottom; the alpha's from opaque to clear.
Fill swatchFill(std::size_t component) {
    if (component == kAlpha) return {kBlack, kClear, Fill::Direction::Right};
    return {tone(component, 160), tone(component, 255)};
}

}  // namespace

ColorSelector::ColorSelector(Group& parent, std::vector<float> components, ColorTarget* target)
    : Group(parent), components_(std::move(components)), obj_(target) {
    const std::size_t rows = components_.size();
    const float height = kRowStep * static_cast<float>(rows - 1) + kMargin + kSwatch;
    const float width = rows > kAlpha ? kAlphaFrameWidth : kSliderLeft + kSliderWidth + 2 * kMargin;
    BackColorPanel& frame = creaBackColor2(*this, width, height + 2 * kMargin);
    frame.setLeft(-kMargin);
    frame.setTop(-kMargin);
    add<Rect>(20, 20, kClear).setAnchor(0, 0);
    for (std::size_t row = 0; row < rows; ++row) {
        const float y = kMargin + kSwatch / 2 + kRowStep * static_cast<float>(row);
        at(add<Rect>(kSwatch, kSwatch, swatchFill(row)), kMargin + kSwatch / 2, y);
        ValueSlider& slider = add<ValueSlider>(kSliderWidth, SliderLook::Android,
                                               [this, row](float value) { moved(row, value); });
        slider.setPosition(kSliderLeft, y - kSwatch / 2 - 3);
        sliders_.push_back(&slider);
    }
    showComponents();
}

void ColorSelector::aggiornaG(std::vector<float> components, ColorTarget* target) {
    components.resize(components_.size());
    components_ = std::move(components);
    obj_ = target;
    showComponents();
}

void ColorSelector::moved(std::size_t component, float value) {
    components_[component] = componentOf(component, value);
    if (obj_ == nullptr) return;
    const float alpha = components_.size() > kAlpha ? components_[kAlpha] : 255;
    obj_->setFill(rgb(components_[0], components_[1], components_[2], alpha));
    obj_->color = components_;
}

void ColorSelector::showComponents() {
    for (std::size_t row = 0; row < sliders_.size(); ++row) {
        sliders_[row]->setValue(valueOf(row, components_[row]));
    }
}

ColorSelector& myColorSelector(Group& parent, float red, float green, float blue,
                               ColorTarget* target) {
    return parent.add<ColorSelector>(std::vector{red, green, blue}, target);
}

ColorSelector& myColorSelector2(Group& parent, float red, float green, float blue, float alpha,
                                ColorTarget* target) {
    return parent.add<ColorSelector>(std::vector{red, green, blue, alpha}, target);
}

}  // namespace kit
