#pragma once

#include <array>
#include <vector>

#include "kit/base.hpp"
#include "kit/earlier/color_sliders.hpp"

namespace scenes {

/// Red, green and blue from 25 to 255.
using Triple = std::array<float, 3>;

/// The older editor's colour panel: a title, a slider for each of red, green and blue, and a
/// frame; each move sets the colour it is given and paints the target at once. Where the kit's
/// pickers show a swatch, it names each row in words, and its sliders take the room left. It
/// fits itself into a quarter of the screen.
class ColorPanel : public kit::Gruppo {
public:
    ColorPanel(Group& parent, int k, Triple& color, engine::Rect& target);

    const std::vector<kit::ValueSlider*>& sliders() const { return sliders_.sliders(); }

private:
    void fit();

    kit::ColorSliders sliders_;
};

}  // namespace scenes
