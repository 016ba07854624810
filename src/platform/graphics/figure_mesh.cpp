/*
 * Turns a figure into triangles for a draw list. addFigure builds one FigureMesh for the figure
 * and adds the fill before the stroke, so that the stroke lies on top. Both are made from closed
 * rings at some offset from the box's edge. The rings of one mesh have equally many points, which
 * lets addBand join them index by index. Offsets are in the figure's units; the transform to
 * pixels comes last, in `ring`.
 */
#include "platform/graphics/figure_mesh.hpp"

#include "platform/graphics/pixel_geometry.hpp"

namespace platform {
namespace {

using engine::Box;
using engine::Fill;
using engine::Vec2;

constexpr int kMaxCornerSteps = 32;

using Ring = std::vector<Vertex>;

// The centre stays. A box 10 wide grown by -6 ends up 0 wide instead of turning inside out.
Box grown(const Box& box, Vec2 by) {
    return Box::around(box.centre(), {std::max(box.width() + 2 * by.x, 0.0F),
                                      std::max(box.height() + 2 * by.y, 0.0F)});
}

/// Builds a figure from rings that run parallel to its edge. Smoothing is a band one pixel wide in
/// which the colour fades out.
class FigureMesh {
public:
    FigureMesh(DrawList& list, const engine::Figure& figure, const engine::Placement& placement)
        : list_(list), figure_(figure), placement_(placement) {
        const Vec2 scale = scaleOf(placement.transform);
        // Neither scale may be zero here.
        pixel_ = {1 / scale.x, 1 / scale.y};
        radius_ = std::min({figure.cornerRadius, figure.box.width() / 2, figure.box.height() / 2});
        if (radius_ > 0) {
            // The stroke counts too, as its outer ring is the longer arc. 16 pixels give 1 + 1.5 *
            // 4 = 7 steps to a corner; from about 427 pixels on, the cap holds.
            const float pixels = (radius_ + figure.stroke.width) * std::max(scale.x, scale.y);
            steps_ =
                static_cast<int>(std::min<float>(1 + 1.5F * std::sqrt(pixels), kMaxCornerSteps));
        }
    }

    void addFill() {
        // What is thinner than a pixel is drawn a pixel wide, and fainter.
        const Vec2 lack{std::max(pixel_.x - figure_.box.width(), 0.0F),
                        std::max(pixel_.y - figure_.box.height(), 0.0F)};
        // A box a quarter of a pixel wide lacks 0.75 of one, so its cover is 0.25, while the rings
        // below widen it to a full pixel.
        const float cover = (1 - lack.x / pixel_.x) * (1 - lack.y / pixel_.y);
        // Even an upright rectangle is smoothed once it is thinner than a pixel.
        const Vec2 fade = sharp() && cover == 1 ? Vec2{} : pixel_ / 2;

        const Ring inner = ring(lack / 2 - fade, figure_.fill, cover);
        // The ring is convex and has an even number of points, so strips between its two ends fill
        // it: 4 points make one quad, 32 make 15.
        for (std::size_t i = 0, j = inner.size() - 1; i + 1 < j; ++i, --j) {
            list_.addQuad({inner[i], inner[i + 1], inner[j - 1], inner[j]});
        }
        if (fade != Vec2{}) addBand(inner, ring(lack / 2 + fade, figure_.fill, 0));
    }

    void addStroke() {
        const auto [width, colour] = figure_.stroke;
        // The stroke is centred on the edge, half of it to each side. Under a pixel it is widened
        // to one, and `cover` makes up for it: half a pixel of width gives 0.5 / (0.5 + 0.5) =
        // 0.5.
        const Vec2 half = Vec2{std::max(width, pixel_.x), std::max(width, pixel_.y)} / 2;
        const float cover = width / (half.x + half.y);
        const Vec2 fade = sharp() ? Vec2{} : pixel_ / 2;

        const Ring inner = ring(fade - half, colour, cover);
        const Ring outer = ring(half - fade, colour, cover);
        addBand(inner, outer);
        if (sharp()) return;
        addBand(ring(-half - fade, colour, 0), inner);
        addBand(outer, ring(half + fade, colour, 0));
    }

private:
    // The radius is at most half the shorter side, so this holds only when both sides are equal.
    bool circle() const {
        return 2 * radius_ >= std::max(figure_.box.width(), figure_.box.height());
    }
    bool sharp() const { return radius_ <= 0 && isUpright(placement_.transform); }

    /// Clockwise from the right end of the bottom right corner.
    Ring ring(Vec2 offset, const Fill& fill, float cover) const {
        const Box box = grown(figure_.box, offset);
        // The radius changes with the offset, which keeps the rings parallel around the corners;
        // it stops at zero when the offset goes further in than the radius.
        const Vec2 radius = radius_ <= 0
                                ? Vec2{}
                                : Vec2{std::clamp(radius_ + offset.x, 0.0F, box.width() / 2),
                                       std::clamp(radius_ + offset.y, 0.0F, box.height() / 2)};
        const Box hubs = grown(box, -radius);
        const std::array<Vec2, 4> corners{{{hubs.right, hubs.bottom},
                                           {hubs.left, hubs.bottom},
                                           {hubs.left, hubs.top},
                                           {hubs.right, hubs.top}}};
        Ring ring;
        ring.reserve(corners.size() * static_cast<std::size_t>(steps_ + 1));
        // Without rounding there are no steps, and each corner is the single point at its hub.
        const float turn = 90.0F / static_cast<float>(std::max(steps_, 1));
        const auto step = engine::Transform::placing({}, turn);
        // On a circle, each corner ends where the next begins.
        const int points = circle() ? steps_ : steps_ + 1;
        Vec2 start{1, 0};
        for (const Vec2 hub : corners) {
            // Starting each corner from an exact direction keeps the rounding errors of the turns
            // from adding up around the ring.
            Vec2 out = start;
            for (int i = 0; i < points; ++i, out = step.apply(out)) {
                const Vec2 point = hub + Vec2{out.x * radius.x, out.y * radius.y};
                // The colour is measured against the figure's own box, not the grown one, so that
                // a gradient runs on evenly from ring to ring.
                ring.push_back({placement_.transform.apply(point),
                                colourAt(fill, figure_.box, point, placement_.alpha * cover)});
            }
            start = {-start.y, start.x};
        }
        return ring;
    }

    void addBand(const Ring& inner, const Ring& outer) {
        // `last` starts at the final point, so the first quad closes the ring.
        for (std::size_t i = 0, last = inner.size() - 1; i < inner.size(); last = i++) {
            list_.addQuad({inner[last], outer[last], outer[i], inner[i]});
        }
    }

    // The mesh only refers to its arguments and must not outlive them.
    DrawList& list_;
    const engine::Figure& figure_;
    const engine::Placement& placement_;
    /// The size of a pixel, in the figure's units.
    Vec2 pixel_;
    float radius_ = 0;
    int steps_ = 0;
};

}  // namespace

Pixel colourAt(const Fill& fill, const Box& box, Vec2 point, float alpha) {
    engine::Color colour = fill.from;
    if (fill.from != fill.to) {
        const bool down = fill.direction == Fill::Direction::Down;
        const float along = down ? point.y - box.top : point.x - box.left;
        // Points of the outer rings lie beyond the box and take the colour of its nearer end. In a
        // box from 10 to 30, a point at 15 has a share of 0.25.
        const float share = std::clamp(along / (down ? box.height() : box.width()), 0.0F, 1.0F);
        colour = {std::lerp(colour.r, fill.to.r, share), std::lerp(colour.g, fill.to.g, share),
                  std::lerp(colour.b, fill.to.b, share), std::lerp(colour.a, fill.to.a, share)};
    }
    return toPixel(colour.withAlpha(colour.a * alpha));
}

void addFigure(DrawList& list, const engine::Figure& figure, const engine::Placement& placement) {
    if (figure.box.width() <= 0 || figure.box.height() <= 0) return;
    FigureMesh mesh(list, figure, placement);
    if (figure.fill.from.a > 0 || figure.fill.to.a > 0) mesh.addFill();
    if (figure.stroke.width > 0 && figure.stroke.color.a > 0) mesh.addStroke();
}

}  // namespace platform
