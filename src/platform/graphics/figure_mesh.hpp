#pragma once

#include "engine/painter.hpp"
#include "platform/graphics/draw_list.hpp"

namespace platform {

/// The colour of a fill of `box` at a point.
Pixel colourAt(const engine::Fill& fill, const engine::Box& box, engine::Vec2 point, float alpha);

/// Adds a figure's fill and stroke, placed in pixels. Edges are smoothed, except those of upright
/// rectangles, which must meet their neighbours without a seam.
void addFigure(DrawList& list, const engine::Figure& figure, const engine::Placement& placement);

}  // namespace platform
