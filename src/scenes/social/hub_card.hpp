#pragma once

#include "kit/scene.hpp"

namespace scenes {

/// At the first visit, explains the two tabs of the menu that rests in this box.
void queueHubCard(kit::Scene& scene, const engine::Box& menu);

}  // namespace scenes
