#pragma once

#include "game/game.hpp"

namespace startup {

/// Beneath every scene: one that cannot be built is reported in the game's alert, and the player
/// goes back to the scene that he came from, or to the menu. Only a menu that cannot be built
/// stops the game.
void spreadSceneNet(game::Game& game);

}  // namespace startup
