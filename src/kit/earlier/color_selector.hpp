#pragma once

#include <vector>

#include "kit/earlier/color_sliders.hpp"

namespace kit {

/// What a colour picker paints: a rectangle that remembers the components it was painted in,
/// from 0 to 255.
class ColorTarget : public engine::Rect {
public:
    using Rect::Rect;

    std::vector<float> color;
};

/// A framed panel with a swatch and a slider for each component of a colour, from 0 to 255, which
/// paints its target as the player moves a slider. With three components it picks red, green and
/// blue; with four, the alpha as well.
class ColorSelector : public engine::Group {
public:
    ColorSelector(Group& parent, std::vector<float> components, ColorTarget* target);

    const std::vector<float>& components() const { return components_; }
    /// One for each component, from the top.
    const std::vector<ValueSlider*>& sliders() const { return sliders_.sliders(); }
    /// New components and target; the sliders follow, the target is painted at the next move.
    void aggiornaG(const std::vector<float>& components, ColorTarget* target);

private:
    void paint(std::span<const float> components);

    std::vector<float> components_;
    ColorTarget* obj_;
    ColorSliders sliders_;
};

/// Red, green and blue, each from 25 to 255.
ColorSelector& myColorSelector(engine::Group& parent, float red, float green, float blue,
                               ColorTarget* target);
/// The same and an alpha from 0 to 255.
ColorSelector& myColorSelector2(engine::Group& parent, float red, float green, float blue,
                                float alpha, ColorTarget* target);

}  // namespace kit
