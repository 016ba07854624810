#pragma once

#include "kit/scene.hpp"
#include "play/scene_exit.hpp"

namespace scenes {

/// Between two arcade games with lives: a plain screen whose one button starts the next.
class LevelArcadeRetry : public kit::Scene {
public:
    LevelArcadeRetry(Group& view, game::Game& game);

private:
    play::SceneExit exit_;
    bool touched_ = false;
};

/// Between two points arcade games: it shows nothing and starts the next by itself.
class LevelArcadePointsRetry : public kit::Scene {
public:
    LevelArcadePointsRetry(Group& view, game::Game& game);

private:
    play::SceneExit exit_;
};

}  // namespace scenes
