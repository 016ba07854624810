/*
 * Gives pictures physical bodies that a ball can touch. The creators build a node and an outline,
 * scaled where the size can vary, and hand both to solidify(), which registers the body and
 * carries the contact sound along. Static pieces stay put, kinematic ones move without being
 * pushed by the ball, and sensors report contact without deflecting.
 */
#include "kit/level/world_bodies.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/level/pitch_shapes.hpp"

namespace kit {
namespace {

constexpr Size kGoalSize{46, 95};
constexpr const char* kBounceSound = "rimbalzo_terra.mp3";

constexpr float kDensity = 2;

struct Surface {
    float friction = 0;
    float bounce = 0;
    bool sensor = false;
};

std::vector<Fixture> fixtures(std::vector<Polygon> polygons, Surface surface, Vec2 scale = {1, 1}) {
    std::vector<Fixture> result;
    for (Polygon& polygon : polygons) {
        for (Vec2& vertex : polygon) vertex = {vertex.x * scale.x, vertex.y * scale.y};
        result.push_back(
            {std::move(polygon), kDensity, surface.friction, surface.bounce, surface.sensor});
    }
    return result;
}

}  // namespace

WorldBody solidify(Node& node, const BodyDef& definition, std::string sound) {
    if (!sound.empty()) node.runtime().audio().preload(sound);
    return {node, node.runtime().physics().addBody(node, definition), std::move(sound)};
}

WorldBody ground(Group& parent, int theme) {
    const Runtime& runtime = parent.runtime();
    const Size size{runtime.screen().width, 70};
    Image& image = createImage(parent, fmt::format("campo_{}.png", theme), size.width, size.height);
    // Maps the 800 by 120 drawing grid to the picture: on a screen 400 wide, x shrinks by 0.5 and
    // y by 70 / 120, about 0.58.
    const Vec2 scale{size.width / kPitchGrid.width, size.height / kPitchGrid.height};
    const auto shapes = pitchShapes(runtime.device().assets, theme);
    return solidify(image, {"Ground", BodyType::Static, fixtures(shapes, {0.1F, 0.4F}, scale)},
                    kBounceSound);
}

WorldBody creaGuanto(Group& parent, float width, float height) {
    const std::vector<Polygon> hand{
        {{-7.5, -7}, {3.5, -22}, {10.5, -3}, {8.5, 23}, {-1.5, 25}, {-9.5, 23}},
        {{-1.5, -25}, {3.5, -22}, {-7.5, -7}, {-9.5, -15}, {-7.5, -23}},
        {{-7.5, -7}, {-8.5, 7}, {-10.5, -2}},
    };
    // The hand above spans 21 by 50 units, so these factors stretch it to the requested size;
    // vertices beyond that span would stick out of the picture.
    const Vec2 scale{width / 21, height / 50};
    return solidify(createImage(parent, "guanto.png", width, height),
                    {"Guanto", BodyType::Kinematic, fixtures(hand, {0.4F, 0.2F}, scale)},
                    kBounceSound);
}

WorldBody creaEye(Group& parent, float size) {
    const Polygon disc{{8, -20}, {10, 0},  {8, 19},   {-1, 30},
                       {-8, 19}, {-10, 0}, {-8, -18}, {-2, -30}};
    const Vec2 scale{size / 60, size / 60};
    return solidify(createImage(parent, "eye.png", size / 3, size),
                    {"Eye", BodyType::Kinematic, fixtures({disc}, {.sensor = true}, scale)},
                    "explosion.mp3");
}

WorldBody creaMuro(Group& parent, float height) {
    constexpr float kWidth = 10;
    Gruppo& wall = creaGruppo(parent);
    // Stretches whole tiles to fill the height exactly: 95 gives nine tiles of about 10.6, and
    // under 10 gives a single one. Starting at half a tile keeps the last centre well clear of the
    // loop's limit.
    const float tile = height / std::max(1.0F, std::floor(height / kWidth));
    for (float y = tile / 2; y < height; y += tile) {
        at(createImage(wall, "muro.png", kWidth, tile), kWidth / 2, y);
    }
    const Polygon box = boxPolygon(kWidth, height);
    return solidify(wall, {"Muro", BodyType::Static, fixtures({box}, {0.1F, 0.5F})}, kBounceSound);
}

WorldBody creaPreRete(Group& parent) {
    const Polygon band{{0.5, -40.5}, {19.5, 47.5}, {15.5, 47.5}, {-4, -40.5}};
    // The hidden rectangle has the goal's size, so the sensor lines up when both are placed at the
    // same point.
    return solidify(hidden(parent.add<Rect>(kGoalSize.width, kGoalSize.height)),
                    {"prerete", BodyType::Static, fixtures({band}, {.sensor = true})});
}

WorldBody creaTraversa(Group& parent) {
    constexpr float kRadius = 4;
    return solidify(hidden(parent.add<Circle>(kRadius)),
                    {"traversa", BodyType::Static, {{Disc{kRadius}, 2.4F, 0.4F, 0.6F}}});
}

Porta::Porta(Group& parent) : Sprite(parent, {"porta.png", 4, kGoalSize}) {
    // Two thin slabs, the roof and the sloping back, meet at the top right corner; with no piece
    // on the left, the ball can enter there.
    const Polygon roof{{-16, -45}, {2.5, -45}, {0.5, -42.5}, {-16, -42.5}};
    const Polygon net{{23, 47.5}, {20.5, 47.5}, {0.5, -42.5}, {2.5, -45}};
    solidify(*this, {"Porta", BodyType::Static, fixtures({roof, net}, {1, 0})});
}

void Porta::shake() {
    switch (shake_) {
        // Each sequence starts and ends on frame 1, so the net returns to the same picture; only
        // the strongest reaches frame 4.
        case Shake::Piano: return play({{1, 2, 2, 3, 3, 2, 2, 2, 1}, 180ms});
        case Shake::Medio: return play({{1, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1}, 140ms});
        case Shake::Forte:
            return play(
                {{1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1},
                 120ms});
    }
}

Porta& creaPorta(Group& parent) {
    return parent.add<Porta>();
}

}  // namespace kit
