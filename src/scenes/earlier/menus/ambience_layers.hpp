#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/geometry.hpp"

namespace scenes {

/// An ambience's own picture: "ambience/STEM_ID.png".
inline std::string ambiencePicture(std::string_view stem, int id) {
    return fmt::format("ambience/{}_{}.png", stem, id);
}

/// The field shape and the lines are drawn on 800 x 480 and stretched a little past the edges.
inline engine::Vec2 stretchOver(engine::Size size) {
    return {(size.width + 6) / 800, (size.height + 6) / 480};
}

}  // namespace scenes
