#pragma once

#include "kit/level/world_bodies.hpp"
#include "kit/scene.hpp"

namespace play {

/// The hidden sensor across the goal's mouth, of this box.
kit::WorldBody goalLine(kit::Scene& scene, const engine::Box& box);

/// The crossbar's front tip at `place`, under the name that the contacts know it by.
kit::WorldBody crossbarEnd(kit::Scene& scene, engine::Vec2 place);

}  // namespace play
