#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/geometry.hpp"

namespace platform {

/// As much of a PNG file as holds its size.
inline constexpr std::size_t kPngHeaderLength = 24;

/// The size in pixels that a PNG or a JPEG file claims, without decoding it.
std::optional<engine::Size> declaredSize(std::string_view bytes);

}  // namespace platform
