#pragma once

#include <string>

#include "kit/level/world_bodies.hpp"
#include "kit/scene.hpp"

namespace play {

/// The line that the ground shadow of an ambience pitch runs along.
float shadowLine(float height);

/// A full-screen picture of the ambience family, such as "background" number 3.
engine::Image& ambienceImage(engine::Group& parent, std::string_view stem, int number);

/// The field: the back picture of its number seen through the pitch's mask.
engine::Image& ambienceField(engine::Group& parent, int number, float alpha);
/// The pitch's lines in a colour of their own.
engine::Rect& pitchLines(engine::Group& parent, engine::Color colour);

/// The full-screen pitch is a picture; the ball bounces on a flat body along its grass.
kit::WorldBody ambiencePitchBody(kit::Scene& scene, std::string sound);

}  // namespace play
