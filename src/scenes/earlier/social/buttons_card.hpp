#pragma once

#include "kit/scene.hpp"
#include "scenes/earlier/social/button_menu.hpp"

namespace scenes {

/// At the first visit, points out what each of the menu's buttons is for. `menu` and `countdown`
/// are the boxes the menu and the countdown rest in.
void queueButtonsCard(kit::Scene& scene, const engine::Box& menu, const engine::Box& countdown);

}  // namespace scenes
