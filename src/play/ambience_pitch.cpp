#include "play/ambience_pitch.hpp"

#include <fmt/core.h>

namespace play {

using namespace kit;

float shadowLine(float height) {
    return height - height / 4.9F;
}

Image& ambienceImage(Scene& scene, std::string_view stem, int number) {
    return game::fullScreenImage(scene, fmt::format("ambience/{}_{}.png", stem, number));
}

WorldBody ambiencePitchBody(Scene& scene, std::string sound) {
    constexpr float kDepth = 40;
    Rect& surface = hidden(scene.add<Rect>(2 * scene._W, kDepth));
    surface.setPosition(scene._W / 2, shadowLine(scene._H) + 4 + kDepth / 2);
    const Fixture grass{
        .shape = boxPolygon(2 * scene._W, kDepth), .density = 2, .friction = 0.1F, .bounce = 0.4F};
    return solidify(surface, {"Ground", BodyType::Static, {grass}}, std::move(sound));
}

}  // namespace play
