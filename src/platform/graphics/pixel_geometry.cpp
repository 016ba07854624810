/*
 * Works out where boxes, corners and texels land on the pixel grid. A transform is treated as an
 * origin and two axis vectors, whose lengths give the drawn size and whose directions show any
 * turn. Rectangles are rounded to whole pixels, whereas quads keep fractional positions.
 */
#include "platform/graphics/pixel_geometry.hpp"

namespace platform {

using engine::Box;
using engine::Size;
using engine::Transform;
using engine::Vec2;

Vec2 scaleOf(const Transform& transform) {
    return {transform.xAxis.length(), transform.yAxis.length()};
}

bool isUpright(const Transform& transform) {
    constexpr float kNearly = 1e-4F;
    // The product vanishes when an axis runs along x or y, so quarter turns and flips count as
    // upright too.
    return std::abs(transform.xAxis.x * transform.xAxis.y) < kNearly &&
           std::abs(transform.yAxis.x * transform.yAxis.y) < kNearly;
}

bool fitsPixels(const Transform& fractionsToPixels, Size texels) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 0.004F; };
    const auto spans = [&](Vec2 axis, float count) {
        const float x = std::abs(axis.x);
        const float y = std::abs(axis.y);
        // The longer component must match the texel count and the other must vanish, whichever of
        // x and y it is.
        return same(std::max(x, y), count) && same(std::min(x, y), 0);
    };
    const Vec2 corner = fractionsToPixels.origin;
    return spans(fractionsToPixels.xAxis, texels.width) &&
           spans(fractionsToPixels.yAxis, texels.height) && same(corner.x, std::round(corner.x)) &&
           same(corner.y, std::round(corner.y));
}

Transform mapping(const Box& from, const Box& to) {
    // `from` must have a width and a height, as both are divisors. Taking 1..3 onto 10..14 gives
    // scale 2 and origin 10 - 1 * 2 = 8.
    const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
    return Transform::placing({to.left - from.left * scale.x, to.top - from.top * scale.y}, 0,
                              scale);
}

Size drawnSize(const Transform& fractionsToPixels) {
    const Vec2 scale = scaleOf(fractionsToPixels);
    return {scale.x, scale.y};
}

PixelRect pixelsOf(const Box& box, PixelRect within) {
    if (!box.overlaps(within.box())) return {};
    const Box inside = box.intersected(within.box());
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(edge)); };
    // Sizes are differences of rounded edges, so boxes that share an edge neither gap nor overlap:
    // 0.4..2.6 covers pixels 0 to 2, and 2.6..5 starts at 3.
    return {nearest(inside.left), nearest(inside.top), nearest(inside.right) - nearest(inside.left),
            nearest(inside.bottom) - nearest(inside.top)};
}

std::array<Vec2, 4> cornersOf(const Box& box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

Vec2 inTexture(Vec2 texel) {
    return {std::clamp(texel.x, 0.0F, 1.0F), std::clamp(texel.y, 0.0F, 1.0F)};
}

std::vector<Vec2> clipped(std::vector<Vec2> polygon, const Box& box) {
    const auto keep = [&polygon](auto depthInside) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % polygon.size()];
            const float a = depthInside(from);
            const float b = depthInside(to);
            if (a >= 0) kept.push_back(from);
            // The signs differ here, so a - b is not zero. With a = 3 and b = -1 the cut lies 3/4
            // of the way along.
            if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
        }
        // The next side of the box cuts what this one left; an emptied polygon simply skips the
        // loop.
        polygon = std::move(kept);
    };
    keep([&](Vec2 p) { return p.x - box.left; });
    keep([&](Vec2 p) { return p.y - box.top; });
    keep([&](Vec2 p) { return box.right - p.x; });
    keep([&](Vec2 p) { return box.bottom - p.y; });
    return polygon;
}

Quad quadOf(const Box& box, const Transform& toPixels, const Transform& toTexels, Pixel colour) {
    Quad quad;
    std::ranges::transform(cornersOf(box), quad.begin(), [&](Vec2 corner) {
        return Vertex{toPixels.apply(corner), colour, inTexture(toTexels.apply(corner))};
    });
    return quad;
}

}  // namespace platform
