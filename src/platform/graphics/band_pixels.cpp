#include "platform/graphics/band_pixels.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace platform {
namespace {

using engine::Box;
using engine::Vec2;

/// Pixels of a row, from the first to before the last.
struct Span {
    float first;
    float end;
};

/// The first pixel whose centre is past `edge`, where a coordinate is `start` at the left end of
/// the row, at x = 0, and grows by `step` a pixel: rising, it has reached the edge; falling, it is
/// below it. Two bands that meet at an edge work out the same pixel for it.
float firstPast(float edge, float start, float step) {
    const float at = (edge - start) / step - 0.5F;
    return step > 0 ? std::ceil(at) : std::floor(at) + 1;
}

/// Where the coordinate lies in [low, high).
Span spanOf(float low, float high, float start, float step) {
    constexpr float kAll = std::numeric_limits<float>::max();
    if (step == 0) return start >= low && start < high ? Span{-kAll, kAll} : Span{0, 0};
    if (step > 0) return {firstPast(low, start, step), firstPast(high, start, step)};
    return {firstPast(high, start, step), firstPast(low, start, step)};
}

/// Runs that touch in a row become one, and so do runs alike in rows one below the other.
std::vector<PixelRect> joined(std::vector<PixelRect> runs) {
    std::ranges::sort(runs, {}, [](const PixelRect& run) { return std::tie(run.y, run.x); });
    std::vector<PixelRect> rows;
    for (const PixelRect& run : runs) {
        if (!rows.empty() && rows.back().y == run.y && rows.back().x + rows.back().width == run.x) {
            rows.back().width += run.width;
        } else {
            rows.push_back(run);
        }
    }
    std::ranges::sort(rows, {},
                      [](const PixelRect& run) { return std::tie(run.x, run.width, run.y); });
    std::vector<PixelRect> rects;
    for (const PixelRect& row : rows) {
        PixelRect* const above = rects.empty() ? nullptr : &rects.back();
        if (above && above->x == row.x && above->width == row.width &&
            above->y + above->height == row.y) {
            above->height += row.height;
        } else {
            rects.push_back(row);
        }
    }
    return rects;
}

}  // namespace

std::vector<PixelRect> pixelsInBands(std::span<const Box> bands, const engine::Transform& toPixels,
                                     const PixelRect& within) {
    const engine::Transform back = toPixels.inverse();
    const Box limits = within.box();
    std::vector<PixelRect> runs;
    for (const Box& band : bands) {
        const Box onScreen = toPixels.apply(band);
        const float top = std::max(std::floor(onScreen.top), limits.top);
        const float bottom = std::min(std::ceil(onScreen.bottom), limits.bottom);
        for (float y = top; y < bottom; ++y) {
            const Vec2 start = back.apply(Vec2{0, y + 0.5F});
            const Span across = spanOf(band.left, band.right, start.x, back.xAxis.x);
            const Span down = spanOf(band.top, band.bottom, start.y, back.xAxis.y);
            const float first = std::max({across.first, down.first, limits.left});
            const float end = std::min({across.end, down.end, limits.right});
            if (first < end) {
                runs.push_back({static_cast<int>(first), static_cast<int>(y),
                                static_cast<int>(end - first), 1});
            }
        }
    }
    return joined(std::move(runs));
}

}  // namespace platform
