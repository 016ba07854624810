/*
 * Draws slanted translucent bars, spaced by fractions of the screen's width.
 */
#include "kit/map/stripes.hpp"

#include "engine/runtime.hpp"

namespace kit {

Group& creaStrishce(Group& parent) {
    auto& stripes = parent.add<Group>();
    creaImmagineTrasparente(stripes);
    const auto [width, height] = parent.runtime().screen();
    // On a screen 480 wide this gives 16 bars, 80 apart, from -124 to 1076.
    float x = -width / 5 - width / 12 + width / 40;
    for (int i = 0; i < static_cast<int>(width / 30); ++i, x += width / 6) {
        at(stripes.add<Rect>(width / 14, 2 * height, rgb(255, 255, 255, 40)), x, height / 2)
            .setRotation(45);
    }
    return stripes;
}

}  // namespace kit
