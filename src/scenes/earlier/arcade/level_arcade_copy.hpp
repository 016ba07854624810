#pragma once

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

    const data::Ambience ambience_;
    engine::Image& background_;
    engine::Image& campo_;
    play::GoalLayer& porta_;
    kit::WorldBody rect_;
    kit::WorldBody rete_;
    kit::WorldBody pre_rete_;
    engine::Image& om_t_;
    kit::Ball& ball_;
    engine::Image& om_;
    play::ArcadeBall inPlay_;
    engine::Group& strGroup_;
    kit::WorldBody traversa_;
    play::GoalLayer& meta_porta_;
    kit::WorldBody ground_;
    kit::MarkerRow& errGroup_;
    kit::ScoreGroup& scoreGroup_;
    play::Hud hud_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
};

}  // namespace scenes
