#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/geometry.hpp"

namespace platform {

/// As much of a PNG file as holds its size and its kind of colour.
inline constexpr std::size_t kPngHeaderLength = 26;

/// The size in pixels that a PNG or a JPEG file claims, without decoding it.
std::optional<engine::Size> declaredSize(std::string_view bytes);

/// Whether these are the first bytes of a PNG file with red, green and blue but no alpha.
bool isPlainRgb(std::string_view bytes);

}  // namespace platform
