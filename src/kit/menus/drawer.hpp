#pragma once

#include <span>

#include "kit/menus/plate.hpp"

namespace kit {

/// A bar of buttons that hides beyond an edge of the screen with only its handle showing.
class Drawer : public Plate {
public:
    enum class Edge { Top, Bottom };

    static constexpr float kWidth = 100;

    /// Takes the items in, the first at the far end from the handle, and waits off the screen.
    Drawer(Group& parent, Edge edge, std::span<Node* const> items);

    Image& tasto;

    /// Brings the handle onto the screen.
    void enter();
    /// Opens a drawer that is mostly hidden at this moment, and closes any other.
    void toggle();
    void leave();

private:
    /// The drawer's y when this much of its length is on the screen.
    float showing(float length) const;
    float arrowAngle(bool open) const;
    Tween move();

    Edge edge_;
    Image& freccia_;
    float height2_ = 0;
    Tween moving_;
};

/// The social drawer, at the bottom edge.
Drawer& creaZip(Group& parent, std::span<Node* const> items);
/// The settings drawer, at the top edge.
Drawer& creaZip2(Group& parent, std::span<Node* const> items);

}  // namespace kit
