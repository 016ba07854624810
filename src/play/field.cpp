/*
 * Picks a theme that can be drawn and builds its field, with the parts of the goal placed from the
 * goal's own position. The goal line is a hidden static sensor, and its box also serves a direct
 * test of where a ball is.
 */
#include "play/field.hpp"

#include "data/content_bounds.hpp"

namespace play {
namespace {

WorldBody goalLine(Group& parent, float height) {
    constexpr float kWidth = 4;
    const Fixture sensor{.shape = boxPolygon(kWidth, height), .sensor = true};
    return solidify(hidden(parent.add<Rect>(kWidth, height)),
                    {"sensor", BodyType::Static, {sensor}}, "goal.mp3");
}

}  // namespace

int playableTheme(const game::Game& game) {
    const int chosen = game.loading.tema;
    // The number must be in the game's table and also pass `data::isTheme`; failing either gives
    // theme 1.
    const bool listed = std::ranges::count(game.db.get_temi(), chosen, &data::Tema::num) > 0;
    return listed && data::isTheme(chosen) ? chosen : 1;
}

Field::Field(Scene& scene, int theme, std::string crossbarSound)
    : background(game::fullScreenImage(scene, "background_" + std::to_string(theme) + ".png")),
      background2(scene.add<Curtain>(scene)),
      obstacles(scene.add<Group>()),
      campo(ground(scene, theme)),
      balls(scene.add<Group>()),
      porta(creaPorta(scene)),
      rect(goalLine(scene, porta.height())),
      pre_rete(creaPreRete(scene)),
      strGroup(scene.add<Effects>()),
      traversa(creaTraversa(scene)) {
    campo.node.setPosition(scene._W / 2, scene._H - 35);
    // The goal is placed first, because the line, the net and the crossbar below read its
    // position.
    porta.setLeft(scene._W - 55);
    porta.setBottom(scene._H - kGroundHeight);
    rect.node.setPosition(porta.position() + Vec2{-2, 8});
    pre_rete.node.setPosition(porta.position());
    traversa.node.setTopLeft(porta.box().left, porta.box().top);
    traversa.body.rename("Traversa");
    traversa.sound = std::move(crossbarSound);
    // Read from the body, as the parameter has been moved from.
    scene.runtime().audio().preload(traversa.sound);
}

bool Field::onGoalLine(Vec2 ball) const {
    const Box line = rect.node.box();
    // The point of the line's box nearest the ball: with a box from x 428 to 432 and a ball level
    // with it at x 420, the distance is 8.
    const Vec2 nearest{std::clamp(ball.x, line.left, line.right),
                       std::clamp(ball.y, line.top, line.bottom)};
    return (ball - nearest).length() <= Ball::kRadius;
}

}  // namespace play
