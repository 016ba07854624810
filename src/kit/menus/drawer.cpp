/*
 * Builds a sliding bar of items and moves it along y between off the screen, handle showing and
 * fully open. The constructor lays everything out once; afterwards the stops are lengths that
 * showing() turns into a y for either edge, and move() starts the slides. The owner calls enter()
 * to bring the handle in, since construction ends with nothing on the screen.
 */
#include "kit/menus/drawer.hpp"

namespace kit {
namespace {

constexpr float kHandleHeight = 52;
// One less than the handle, so the handle overlaps the bar by one unit and leaves no seam.
constexpr float kClosedLength = kHandleHeight - 1;
constexpr float kItemSize = 50;
constexpr float kGap = 5;

}  // namespace

Drawer::Drawer(Group& parent, Edge edge, std::span<Node* const> items)
    : Plate(parent),
      tasto(createImage(*this, edge == Edge::Top ? "tasto_set.png" : "tasto_social.png", kWidth,
                        kHandleHeight)),
      edge_(edge),
      freccia_(createImage(*this, "freccia_open.png", 30, 16)) {
    // Three items give a bar of 5 + 55 * 3 = 170 and a whole length of 221.
    const float barLength = kGap + (kItemSize + kGap) * static_cast<float>(items.size());
    height2_ = barLength + kClosedLength;
    // Distances run from the end away from the handle; the bottom drawer mirrors them, so one
    // layout serves both edges.
    const auto fromEdge = [&](float distance) {
        return edge == Edge::Top ? distance : height2_ - distance;
    };

    Image& back = createImage(*this, "back_classifica.png", barLength, 80);
    back.setRotation(90);
    at(back, kWidth / 2, fromEdge(barLength / 2)).toBack();
    const float handle = height2_ - kHandleHeight / 2;
    tasto.setPosition(kWidth / 2, fromEdge(handle));
    at(freccia_, 76, fromEdge(handle - 3)).setRotation(arrowAngle(false));

    float distance = kGap + kItemSize / 2;
    for (Node* item : items) {
        insert(at(*item, kWidth / 2, fromEdge(distance)));
        distance += kItemSize + kGap;
    }
    setPlate({kWidth, height2_});
    setY(showing(0));
}

void Drawer::enter() {
    move()
        .to({.y = showing(kHandleHeight + 20)}, 300ms, inExpo)
        .to({.y = showing(kClosedLength)}, 50ms, outQuad);
}

void Drawer::toggle() {
    // Judged by the centre: with three items a closed top drawer has y = 51 - 110.5 = -59.5 and
    // opens, an open one 110.5 and closes.
    const bool open = y() < 0 || y() > _H;
    move().to({.y = showing(open ? height2_ : kClosedLength)}, 300ms, inExpo);
    tween(freccia_).to({.rotation = arrowAngle(open)}, 300ms, inExpo);
}

void Drawer::leave() {
    move()
        .to({.y = y() + (edge_ == Edge::Top ? 20 : -20)}, 50ms, inExpo)
        .to({.y = showing(0)}, 300ms, outQuad);
}

float Drawer::showing(float length) const {
    const float inwards = length - height2_ / 2;
    return edge_ == Edge::Top ? inwards : _H - inwards;
}

float Drawer::arrowAngle(bool open) const {
    return open == (edge_ == Edge::Top) ? 0 : 180;
}

Tween Drawer::move() {
    // Stops the slide still running, so that two tweens do not pull at y together.
    moving_.cancel();
    return moving_ = tween(*this);
}

Drawer& creaZip(Group& parent, std::span<Node* const> items) {
    return parent.add<Drawer>(Drawer::Edge::Bottom, items);
}

Drawer& creaZip2(Group& parent, std::span<Node* const> items) {
    return parent.add<Drawer>(Drawer::Edge::Top, items);
}

}  // namespace kit
