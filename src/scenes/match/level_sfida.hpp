/*
 * Declares a match scene whose parts refer to one another, with the callbacks of `shots_` and
 * `referee_` leading back into its private methods.
 */
#pragma once

#include <string>

#include "kit/level/marker_row.hpp"
#include "kit/level/score_group.hpp"
#include "play/referee.hpp"
#include "play/shots.hpp"

namespace scenes {

/// The player's ten balls of the challenge match that `loading` names.
class LevelSfida : public kit::Scene {
public:
    LevelSfida(Group& view, game::Game& game);

private:
    play::Shots::Calls shotCalls();
    play::Referee::Calls refereeCalls();
    data::Partita partita() const;

    void scoreGoal(int points, engine::Vec2 place);
    void ballLeft();
    void fineGame();
    void cambiaScena(const std::string& target);

    const std::int64_t id_partita_;
    const data::Side me_;
    const int theme_;
    const data::TestiSfida texts_;
    int score_ = 0;
    int ballsUsed_ = 0;

    // Members are initialised in this order: `shots_` needs the field and the ball, `hud_` the two
    // rows, and `referee_` both `shots_.swipe` and `hud_`.
    play::Field field_;
    play::BallInPlay inPlay_;
    play::Shots shots_;
    kit::ScoreGroup& scoreGroup_;
    kit::MarkerRow& time_;
    play::Hud hud_;
    play::Referee referee_;
};

}  // namespace scenes
