#pragma once

#include <array>
#include <vector>

#include "platform/graphics/draw_list.hpp"

namespace platform {

/// How many pixels a unit along each of the two axes covers.
engine::Vec2 scaleOf(const engine::Transform& transform);
engine::Size drawnSize(const engine::Transform& fractionsToPixels);
bool isUpright(const engine::Transform& transform);
/// Whether every texel of a bitmap of that size covers exactly one pixel.
bool fitsPixels(const engine::Transform& fractionsToPixels, engine::Size texels);
/// The map that takes one box onto another.
engine::Transform mapping(const engine::Box& from, const engine::Box& to);

/// The pixels whose centres lie in `box`, as far as they are `within`.
PixelRect pixelsOf(const engine::Box& box, PixelRect within);
std::array<engine::Vec2, 4> cornersOf(const engine::Box& box);
/// The part of a convex polygon that lies in a box.
std::vector<engine::Vec2> clipped(std::vector<engine::Vec2> polygon, const engine::Box& box);

/// SDL refuses texels outside the texture, even by a rounding error.
engine::Vec2 inTexture(engine::Vec2 texel);
Quad quadOf(const engine::Box& box, const engine::Transform& toPixels,
            const engine::Transform& toTexels, Pixel colour);

}  // namespace platform
