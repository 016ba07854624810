#include "kit/arcade/net.hpp"

#include "engine/runtime.hpp"

namespace kit {
namespace {

Polygon box(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace

WorldBody creaRete(Group& parent, const NetShape& shape) {
    const Size screen = parent.runtime().screen();
    const float w = screen.width;
    const float h = screen.height;
    // Past the right edge, so that no ball slips between the roof and the screen's end.
    constexpr float kBeyondEdge = 40;
    // A point of the screen's origin, so that the fixtures can be given in screen terms.
    Node& net = at(parent.add<Rect>(1, 1, kClear), 0, 0);
    const Fixture roof{
        box(w * shape.roofStart, h * shape.roofTop, w + kBeyondEdge, h * shape.roofBottom), 2, 1,
        0};
    const Fixture back{
        box(w * shape.backLeft, h * shape.roofTop, w * shape.backRight, h * shape.backBottom), 2, 1,
        0};
    return solidify(net, {.myName = "rete", .fixtures = {roof, back}});
}

}  // namespace kit
