#pragma once

#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

/// The game with three lives on the pitch and goal of the ambience's theme.
class LevelArcade : public ArcadeLivesGame {
public:
    LevelArcade(Group& view, game::Game& game);

private:
    void shakeNet(float vx) override;

    kit::Porta* porta_ = nullptr;
};

}  // namespace scenes
