/*
 * Works out the one scale and offset that fit the content into the output, from which the other
 * measures follow.
 */
#include "platform/graphics/viewport.hpp"

namespace platform {

Viewport::Viewport(engine::Size content, engine::Size output) : content_(content) {
    // A minimised window may report no size at all.
    const float scale = std::min(std::max(output.width, 1.0F) / content.width,
                                 std::max(output.height, 1.0F) / content.height);
    // Content of 1600 by 900 in 1920 by 1200 gets scale 1.2 and bars of 60 pixels above and below.
    const engine::Vec2 corner{std::round((output.width - content.width * scale) / 2),
                              std::round((output.height - content.height * scale) / 2)};
    toOutput_ = engine::Transform::placing(corner, 0, {scale, scale});
    const engine::Box covered = area();
    fillsOutput_ = covered.left <= 0 && covered.top <= 0 && covered.right >= output.width - 0.5F &&
                   covered.bottom >= output.height - 0.5F;
}

}  // namespace platform
