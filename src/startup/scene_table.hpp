#pragma once

#include "game/game.hpp"

namespace startup {

/// Gives every scene its name; scenes know each other by nothing else.
void defineScenes(game::Game& game);

}  // namespace startup
