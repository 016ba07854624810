/*
 * Reads the bodies of the running level by name and turns them into the plain geometry that the
 * bot aims with. The wall, glove and bull's-eye stay empty when the level has none, while the
 * goal, crossbar, sensor and ball are dereferenced at once and must exist.
 */
#include "bot/pitch.hpp"

#include "play/field.hpp"

namespace bot {
namespace {

const engine::Body* bodyNamed(engine::Runtime& runtime, std::string_view name) {
    for (const auto& body : runtime.physics().bodies()) {
        if (body->myName() == name) return body.get();
    }
    return nullptr;
}

// The limits arrive for the top edge but are kept for the centre, hence the half height: an edge
// that turns at 300 on a box 60 high gives a centre that turns at 330.
Slider sliderOf(const engine::Body& body, float highestEdge, float travel) {
    const Box box = body.node().box();
    const float top = highestEdge + box.height() / 2;
    return {box, body.velocity().y, top, top + travel};
}

}  // namespace

Box Slider::after(float steps) const {
    const Vec2 centre = box.centre();
    const float travel = bottom - top;
    const float unfolded = centre.y - top + vy * steps * kStepSeconds;
    // Folds straight travel back into the range, as if it bounced at both ends. With top 100 and
    // bottom 200, an unfolded 130 leaves -70 by 200, so the centre is at 170: 30 past the bottom
    // and back. The travel must not be 0.
    const float y = top + std::abs(std::remainder(unfolded, 2 * travel));
    return Box::around({centre.x, y}, {box.width(), box.height()});
}

Pitch seePitch(engine::Runtime& runtime) {
    const Box goal = bodyNamed(runtime, "Porta")->node().box();
    Pitch pitch{.screen = runtime.screen(),
                .goal = goal,
                .crossbar = bodyNamed(runtime, "Traversa")->node().position(),
                .goalLine = bodyNamed(runtime, "sensor")->node().box().left - kit::Ball::kRadius,
                .floor = runtime.screen().height - play::kGroundHeight - kit::Ball::kRadius};
    if (const auto* wall = bodyNamed(runtime, "Muro")) pitch.wall = wall->node().box();
    if (const auto* glove = bodyNamed(runtime, "Guanto")) {
        pitch.glove = sliderOf(*glove, goal.top, goal.height() * 3 / 4);
    }
    if (const auto* eye = bodyNamed(runtime, "Eye")) {
        // For a goal from 300 to 500 the top edge slides between 200 and 500, so the bull's-eye
        // also passes above and below the mouth.
        pitch.eye = sliderOf(*eye, goal.centre().y - goal.height(), goal.height() * 3 / 2);
    }
    return pitch;
}

const kit::Ball& seeBall(engine::Runtime& runtime) {
    return dynamic_cast<const kit::Ball&>(bodyNamed(runtime, "ball")->node());
}

}  // namespace bot
