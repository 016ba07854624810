#pragma once

#include "game/game.hpp"

namespace kit {

/// Sends the game service the achievement of every unlocked state that it may not have yet.
/// Nothing is stored: what is lost on the way is sent again by the next call.
void controlloObbiettiviGame(game::Game& game);

}  // namespace kit
