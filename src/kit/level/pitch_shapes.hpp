#pragma once

#include <filesystem>
#include <vector>

#include "engine/body.hpp"

namespace kit {

/// The grid that pitches are drawn on, centred on the pitch's picture.
inline constexpr engine::Size kPitchGrid{800, 120};

/// The convex pieces of a theme's ground. Throws when the assets hold none for it.
std::vector<engine::Polygon> pitchShapes(const std::filesystem::path& assets, int theme);

}  // namespace kit
