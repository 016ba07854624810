#pragma once

#include <string>

#include "kit/level/score_group.hpp"
#include "play/obstacles.hpp"
#include "play/referee.hpp"
#include "play/shots.hpp"
#include "scenes/level/limit.hpp"

namespace scenes {

/// Plays the level that `loading.id` names; the first level when it names none.
class Brasilia : public kit::Scene {
public:
    Brasilia(Group& view, game::Game& game);

    /// What this play has reached so far.
    const data::Results& tally() const { return tally_; }

private:
    play::ServeStyle serveStyle() const { return {livello_.palla_x, livello_.palla_ferma}; }
    play::Shots::Calls shotCalls();
    play::Referee::Calls refereeCalls();

    void kickOff();
    void creaPalla();
    kit::PauseGroup& buildPauseGroup();
    void cambiaScena(const std::string& target);

    // brasilia_scoring.cpp
    void reachGoalLine();
    void hitCrossbar();
    void scoreGoal(int points, engine::Vec2 place);
    void hitEye(int points, engine::Vec2 place);
    void addPoints(int points, engine::Vec2 place);
    void ballLeft();

    // brasilia_end.cpp
    void fineGame();
    data::LevelOutcome storeResult();

    /// As it was before this play.
    const data::Livello livello_;
    const data::Stars starsBefore_;
    const int theme_;
    /// An error ball follows every so many balls.
    const int errorBallPeriod_;
    data::Results tally_;

    play::Field field_;
    play::BallInPlay inPlay_;
    play::Shots shots_;
    play::Obstacles obstacles_;
    kit::ScoreGroup& scoreGroup_;
    Limit limit_;
    play::Hud hud_;
    play::Referee referee_;
};

}  // namespace scenes
