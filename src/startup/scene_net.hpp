#pragma once

#include "game/game.hpp"

namespace startup {

/// Beneath every scene: one that cannot be built is reported in the game's alert, and the player
/// goes back to the scene that he came from, or to the menu. The error stops the game only when
/// the menu fails and there is no scene to go back to.
void spreadSceneNet(game::Game& game);

}  // namespace startup
