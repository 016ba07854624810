#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "platform/graphics/bitmap.hpp"

namespace platform {

/// The pixels whose centres lie in one of `bands`, which do not overlap, once `toPixels` has
/// placed them; as far as they are `within`. Bands that share an edge share no pixel and leave
/// none out between them. The rectangles do not overlap, and each is as large as runs alike
/// in rows one below the other make it.
std::vector<PixelRect> pixelsInBands(std::span<const engine::Box> bands,
                                     const engine::Transform& toPixels, const PixelRect& within);

}  // namespace platform
