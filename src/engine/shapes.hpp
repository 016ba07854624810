#pragma once

#include "engine/color.hpp"
#include "engine/node.hpp"

namespace engine {

/// A rectangle. Even with a clear fill it can be touched; only the node's alpha decides that.
class Rect : public Node {
public:
    Rect(Group& parent, float width, float height, Fill fill = kWhite)
        : Node(parent, {width, height}), fill_(fill) {}

    void setFill(Fill fill) { fill_ = fill; }
    void setStroke(float width, Color color) { stroke_ = {width, color}; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

protected:
    void paintSelf(Painter& painter, const Placement& placement, const Box& visible) const override;

private:
    Fill fill_;
    Stroke stroke_;
    float cornerRadius_ = 0;
};

class RoundedRect : public Rect {
public:
    RoundedRect(Group& parent, float width, float height, float radius, Fill fill = kWhite);
};

class Circle : public RoundedRect {
public:
    Circle(Group& parent, float radius, Fill fill = kWhite);

protected:
    bool covers(Vec2 local) const override { return local.length() <= width() / 2; }
};

/// A straight line between two points of its parent.
class Line : public Rect {
public:
    Line(Group& parent, Vec2 from, Vec2 to, Stroke stroke);
};

}  // namespace engine
