#pragma once

#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

/// The game with three lives on the pitch and goal of the ambience's theme.
class LevelArcade : public ArcadeLivesGame {
public:
    LevelArcade(Group& view, game::Game& game);

private:
    void shakeNet(float vx) override;

    const int theme_;
    engine::Image& background_;
    engine::Image& underPitch_;
    kit::WorldBody campo_;
    kit::WorldBody rect_;
    kit::WorldBody pre_rete_;
    play::ArcadeBall inPlay_;
    kit::Porta& porta_;
    engine::Group& strGroup_;
    kit::WorldBody traversa_;
    kit::MarkerRow& errGroup_;
    kit::ScoreGroup& scoreGroup_;
    play::Hud hud_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
};

}  // namespace scenes
