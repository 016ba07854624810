/*
 * Makes the pictures and the ground body of a full-screen ambience pitch, sized from the screen.
 * The field and the lines share one mask scale so that they line up, and the ground's height
 * follows from the shadow line.
 */
#include "play/ambience_pitch.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"

namespace play {

using namespace kit;

// A height of 490 gives 490 - 100 = 390.
float shadowLine(float height) {
    return height - height / 4.9F;
}

Image& ambienceImage(Group& parent, std::string_view stem, int number) {
    return game::fullScreenImage(parent, fmt::format("ambience/{}_{}.png", stem, number));
}

namespace {

/// The pitch's masks are drawn on 800 x 480, a little short of the edges.
Vec2 maskScale(Size screen) {
    // The 6 added units stretch the masks slightly: an 800 x 480 screen gives 1.0075 and 1.0125.
    return {(screen.width + 6) / 800, (screen.height + 6) / 480};
}

}  // namespace

Image& ambienceField(Group& parent, int number, float alpha) {
    Image& campo = game::fullScreenImage(parent, fmt::format("ambience/background_{}.png", number));
    campo.setAlpha(alpha);
    campo.setMask("ambience/campo_maschera.png", maskScale(parent.runtime().screen()));
    return campo;
}

Rect& pitchLines(Group& parent, Color colour) {
    const Size screen = parent.runtime().screen();
    Rect& lines = parent.add<Rect>(screen.width, screen.height, colour);
    lines.setPosition(screen.width / 2, screen.height / 2);
    lines.setMask("ambience/linee_campo_mask_2.png", maskScale(screen));
    return lines;
}

WorldBody ambiencePitchBody(Scene& scene, std::string sound) {
    constexpr float kDepth = 40;
    Rect& surface = hidden(scene.add<Rect>(2 * scene._W, kDepth));
    // Positions are centres, so half the depth is added to put the top edge 4 below the shadow
    // line: at height 490, the top is at 394 and the centre at 414. The double width reaches half
    // a screen past each side.
    surface.setPosition(scene._W / 2, shadowLine(scene._H) + 4 + kDepth / 2);
    const Fixture grass{
        .shape = boxPolygon(2 * scene._W, kDepth), .density = 2, .friction = 0.1F, .bounce = 0.4F};
    return solidify(surface, {"Ground", BodyType::Static, {grass}}, std::move(sound));
}

}  // namespace play
