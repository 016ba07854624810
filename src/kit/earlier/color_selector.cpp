/*
 * Lays out a colour picker as framed rows of swatch and slider, one row per component, and paints
 * a target from the sliders. The component vector is the shared state: the sliders are built over
 * it, their callback hands the shown values on for painting, and an update overwrites the vector
 * before asking the sliders to show it. A fourth component adds the alpha row and a wider frame.
 */
#include "kit/earlier/color_selector.hpp"

#include <algorithm>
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
constexpr float kMargin = 10;
/// The frame of the picker with an alpha has a width of its own, a little wider than its rows.
constexpr float kAlphaFrameWidth = 250;

// Takes components 0 to 2 only, as the array has no place for the alpha; swatchFill therefore
// deals with that one first.
Color tone(std::size_t component, float strong) {
    std::array<float, 3> parts{kColourScale.lowest, kColourScale.lowest, kColourScale.lowest};
    parts[component] = strong;
    return rgb(parts[0], parts[1], parts[2]);
}

/// Dark at the top, bright at the bottom; the alpha's from opaque to clear.
Fill swatchFill(std::size_t component) {
    if (component == kAlpha) return {kBlack, kClear, Fill::Direction::Right};
    return {tone(component, 160), tone(component, 255)};
}

}  // namespace

// The sliders receive components_ when they are built, so it must stay declared before them.
ColorSelector::ColorSelector(Group& parent, std::vector<float> components, ColorTarget* target)
    : Group(parent),
      components_(std::move(components)),
      obj_(target),
      sliders_(components_, [this](std::span<const float> shown) { paint(shown); }) {
    const std::size_t rows = components_.size();
    // Three rows give 34 * 2 + 10 + 24 = 102, and the frame adds a margin above and below for 122.
    const float height = kRowStep * static_cast<float>(rows - 1) + kMargin + kSwatch;
    const float width = rows > kAlpha ? kAlphaFrameWidth : kSliderLeft + kSliderWidth + 2 * kMargin;
    BackColorPanel& frame = creaBackColor2(*this, width, height + 2 * kMargin);
    frame.setLeft(-kMargin);
    frame.setTop(-kMargin);
    add<Rect>(20, 20, kClear).setAnchor(0, 0);
    for (std::size_t row = 0; row < rows; ++row) {
        // The first three swatches are centred at 22, 56 and 90.
        const float y = kMargin + kSwatch / 2 + kRowStep * static_cast<float>(row);
        at(add<Rect>(kSwatch, kSwatch, swatchFill(row)), kMargin + kSwatch / 2, y);
        sliders_
            .add(*this, kSliderWidth, SliderLook::Android,
                 row == kAlpha ? kAlphaScale : kColourScale)
            .setPosition(kSliderLeft, y - kSwatch / 2 - 3);
    }
}

void ColorSelector::aggiornaG(const std::vector<float>& components, ColorTarget* target) {
    // In place: the sliders write into these.
    std::ranges::fill(components_, 0.0F);
    // The smaller count bounds the copy: extra values are dropped, and missing ones stay at the 0
    // just filled in.
    std::copy_n(components.begin(), std::min(components.size(), components_.size()),
                components_.begin());
    obj_ = target;
    sliders_.show();
}

void ColorSelector::paint(std::span<const float> shown) {
    // A picker may have no target; its sliders then paint nothing.
    if (obj_ == nullptr) return;
    obj_->setFill(colorOf(shown));
    obj_->color.assign(shown.begin(), shown.end());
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
