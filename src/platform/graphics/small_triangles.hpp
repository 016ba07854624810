#pragma once

#include <span>
#include <vector>

#include "platform/graphics/graphics_device.hpp"

namespace platform {

/// The same picture in triangles that are safe for SDL's software renderer. It multiplies a
/// triangle's area by a texel's place in 32 bits, and on an overflow reads outside the texture.
std::vector<Vertex> smallTriangles(std::span<const Vertex> triangles);

}  // namespace platform
