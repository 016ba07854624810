#pragma once

#include <string>

#include "kit/scene.hpp"
#include "play/scene_exit.hpp"

namespace scenes {

/// The screen between two time games: it shows nothing but the loading overlay that the game
/// left up, and enters the game again about 400 ms later.
class TimeRetry : public kit::Scene {
protected:
    TimeRetry(Group& view, game::Game& game, std::string target);

private:
    play::SceneExit exit_;
};

/// "level_time_retry".
class LevelTimeRetry : public TimeRetry {
public:
    LevelTimeRetry(Group& view, game::Game& game) : TimeRetry(view, game, "level_time") {}
};

/// "level_time_points_retry".
class LevelTimePointsRetry : public TimeRetry {
public:
    LevelTimePointsRetry(Group& view, game::Game& game)
        : TimeRetry(view, game, "level_time_points") {}
};

}  // namespace scenes
