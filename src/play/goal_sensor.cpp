/*
 * Makes two bodies at the goal for contacts to tell apart by name: a static sensor and the
 * crossbar.
 */
#include "play/goal_sensor.hpp"

namespace play {

using namespace kit;

WorldBody goalLine(Scene& scene, const Box& box) {
    Rect& line = hidden(scene.add<Rect>(box.width(), box.height(), rgb(255, 255, 255, 100)));
    line.setPosition(box.centre());
    // The fixture has the size of the rectangle, so the sensor covers just the given box.
    const Fixture sensor{.shape = boxPolygon(box.width(), box.height()), .sensor = true};
    return solidify(line, {"sensor", BodyType::Static, {sensor}});
}

WorldBody crossbarEnd(Scene& scene, Vec2 place) {
    const WorldBody traversa = creaTraversa(scene);
    traversa.node.setPosition(place);
    traversa.body.rename("Traversa");
    return traversa;
}

}  // namespace play
