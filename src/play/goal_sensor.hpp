#pragma once

#include "kit/level/world_bodies.hpp"
#include "kit/scene.hpp"

namespace play {

/// The hidden sensor across the goal's mouth, of this box.
kit::WorldBody goalLine(kit::Scene& scene, const engine::Box& box);

}  // namespace play
