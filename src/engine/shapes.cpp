/*
 * Draws every shape as one rounded figure: a circle is a square with corners of half its side, and
 * a line is a thin, turned rectangle.
 */
#include "engine/shapes.hpp"

#include "engine/painter.hpp"

namespace engine {

void Rect::paintSelf(Painter& painter, const Placement& placement, const Box& /*visible*/) const {
    if (fill_.from.a <= 0 && fill_.to.a <= 0 && stroke_.width <= 0) return;
    painter.figure({localBox(), cornerRadius_, fill_, stroke_}, placement);
}

RoundedRect::RoundedRect(Group& parent, float width, float height, float radius, Fill fill)
    : Rect(parent, width, height, fill) {
    setCornerRadius(radius);
}

Circle::Circle(Group& parent, float radius, Fill fill)
    : RoundedRect(parent, 2 * radius, 2 * radius, radius, fill) {}

Line::Line(Group& parent, Vec2 from, Vec2 to, Stroke stroke)
    : Rect(parent, (to - from).length(), stroke.width, stroke.color) {
    // From (0, 0) to (30, 40) gives a length of 50, centred on (15, 20).
    setPosition((from + to) / 2);
    setRotation(toDegrees(std::atan2(to.y - from.y, to.x - from.x)));
}

}  // namespace engine
