#include "kit/clearance.hpp"

#include <algorithm>

namespace kit {
namespace {

constexpr float kScaleStep = 0.05F;

/// Tried in turn: a text that stays on one line and large enough beats one that is broken up.
struct Fit {
    int lines;
    float smallest;
};
constexpr Fit kFits[] = {{1, 0.8F}, {2, 0.8F}, {1, 0.7F}, {2, 0.7F}, {3, 0.7F}, {1, 0.5F}};

Vec2 pointOf(const Box& box, Vec2 anchor) {
    return {box.left + anchor.x * box.width(), box.top + anchor.y * box.height()};
}

void pin(Text& text, Vec2 anchor, Vec2 point) {
    text.setPosition(text.position() + point - pointOf(text.box(), anchor));
}

bool clear(const Text& text, std::span<const Box> obstacles) {
    // Touching edges are no overlap; rounding is.
    const Box mine = text.box().grown(-0.5F);
    return std::ranges::none_of(obstacles, [&](const Box& box) { return mine.overlaps(box); });
}

}  // namespace

bool keepClear(Text& text, Vec2 anchor, std::span<const Box> obstacles) {
    if (clear(text, obstacles)) return true;
    const Vec2 point = pointOf(text.box(), anchor);
    const TextStyle style = text.style();
    const Vec2 scale{text.xScale(), text.yScale()};
    const float width = text.width();

    for (const Fit fit : kFits) {
        TextStyle wrapped = style;
        // A little over an even share, since lines break between words.
        if (fit.lines > 1) wrapped.wrapWidth = width / static_cast<float>(fit.lines) * 1.15F;
        text.setStyle(wrapped);
        for (float shrink = 1; shrink >= fit.smallest - 1e-3F; shrink -= kScaleStep) {
            text.setScale(scale.x * shrink, scale.y * shrink);
            pin(text, anchor, point);
            if (clear(text, obstacles)) return true;
        }
    }
    text.setStyle(style);
    text.setScale(scale.x, scale.y);
    pin(text, anchor, point);
    return false;
}

}  // namespace kit
