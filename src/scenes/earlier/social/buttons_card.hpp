#pragma once

#include "kit/scene.hpp"
#include "scenes/earlier/social/button_menu.hpp"

namespace scenes {

/// At the first visit, points out what each of the menu's buttons is for. `menu` is the box the
/// menu rests in.
void queueButtonsCard(kit::Scene& scene, const engine::Box& menu);

}  // namespace scenes
