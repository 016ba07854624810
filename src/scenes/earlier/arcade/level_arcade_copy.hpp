#pragma once

#include "play/ball_shadows.hpp"
#include "play/goal_rig.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

/// The game with three lives in the ambience in use: its own pitch and goal, its ball, shadows
/// under the ball, and switches for the music and the effects in the pause panel.
class LevelArcadeCopy : public ArcadeLivesGame {
public:
    LevelArcadeCopy(Group& view, game::Game& game);

private:
    void shakeNet(float vx) override;
    void flyBall() override;

    /// The goal's back and front, which only the first of its animations bulges.
    play::GoalLayer* porta_ = nullptr;
    play::GoalLayer* meta_porta_ = nullptr;
    bool netShakes_ = false;
    std::optional<play::BallShadows> shadows_;
};

}  // namespace scenes
