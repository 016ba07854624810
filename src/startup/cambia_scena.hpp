#pragma once

#include "kit/scene.hpp"

namespace startup {

/// Stands under the overlay between two scenes, so that a level can be left and entered again.
class CambiaScena : public kit::Scene {
public:
    CambiaScena(Group& view, game::Game& game);
};

}  // namespace startup
