#pragma once

#include <functional>

#include "game/game.hpp"

namespace startup {

/// The two pictures and the curtain that open the game.
class Splash : public engine::Group {
public:
    Splash(Group& stage, game::Game& game, std::function<void()> onOver);
};

}  // namespace startup
