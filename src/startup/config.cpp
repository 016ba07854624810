/*
 * Fixes one side of the content area, 460 units for the long side on an iPad and 320 for the short
 * side elsewhere, and picks the picture suffix by the pixels per unit.
 */
#include "startup/config.hpp"

namespace startup {

DisplayConfig config(std::string_view model, engine::Size pixels) {
    const float longSide = std::max(pixels.width, pixels.height);
    const float shortSide = std::min(pixels.width, pixels.height);
    if (model == "iPad") {
        const float scale = longSide / 460;
        return {{460, 460 * shortSide / longSide}, scale >= 2.5F ? "@3x" : scale >= 1 ? "@2x" : ""};
    }
    // A screen of 1136 by 640 has scale 2, so it gets 568 by 320 units and "@2x".
    const float scale = shortSide / 320;
    return {{320 * longSide / shortSide, 320}, scale >= 2 ? "@2x" : scale >= 1.5F ? "@15x" : ""};
}

}  // namespace startup
