#pragma once

#include "kit/scene.hpp"
#include "scenes/map/state_view.hpp"

// The map's tutorial cards. Each function queues those of its cards that have not been seen yet;
// the scene's `controlloSpiegazioni` shows them.
namespace scenes {

/// Where the career begins.
void queueWorldCard(kit::Scene& scene, const data::StatoPercorso& firstState);
/// The state's panel, and its unlock button.
void queueStateCards(kit::Scene& scene, const StateView& view, const data::TestiVari& texts);
/// The first level's ball.
void queueLevelBallCard(kit::Scene& scene, const StateView& view);
/// The limit and the help, then the objectives and Play.
void queueLevelPanelCards(kit::Scene& scene, const data::Livello& livello,
                          const data::TestiVari& texts);

}  // namespace scenes
