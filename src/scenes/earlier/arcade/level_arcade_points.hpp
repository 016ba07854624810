#pragma once

#include <optional>
#include <string>

#include "data/ambience.hpp"
#include "data/count.hpp"
#include "kit/arcade/count_up.hpp"
#include "kit/arcade/count_up_panel.hpp"
#include "play/ambience_goal.hpp"
#include "play/audio_toggles.hpp"
#include "play/ball_stream.hpp"
#include "play/error_balls.hpp"
#include "play/error_tally.hpp"
#include "play/game_flow.hpp"
#include "play/points_hud.hpp"
#include "play/stripe_swipe.hpp"
#include "play/unlock_flow.hpp"
#include "scenes/earlier/arcade/points_arcade.hpp"

namespace scenes {

/// The points arcade: balls come one after another, a goal pays by its speed, its height and its
/// crossbar hits, and the third error ends the game, whose points count up onto the goal totals.
/// The best shot is stored as soon as it is beaten, the points record at the end.
class LevelArcadePoints : public kit::Scene {
public:
    LevelArcadePoints(Group& view, game::Game& game);

private:
    /// What was stored when the scene was built.
    struct Stored {
        data::Count record;
        data::Count bestShot;
        data::Count modeTotal;
        data::Count overallTotal;
    };
    struct Counters {
        int goals = 0;
        int points = 0;
        int crossbarHits = 0;
        data::Count bestShot = 0;
    };

    // level_arcade_points_play.cpp
    void stretch(const engine::Touch& touch, engine::Vec2 anchor);
    void touchBall(const engine::Touch& touch);
    void kick(engine::Vec2 finger, engine::Vec2 foot, engine::Vec2 flash);
    void crossLine(const engine::Contact& contact);
    void countShot(int points, engine::Vec2 place);
    void settleGoal(const kit::Ball& ball);
    void creaPalla();
    void fireworks(engine::Vec2 centre, float riseLow, float riseHigh, engine::Size spread);

    // level_arcade_points_end.cpp
    void endGame();
    void fineGame();
    void countUp();
    void fineGame2();
    void stampLanded(bool beaten);
    void offerWayOut();
    void fineSbloc();

    const PointsArcade rules_;
    const PointsChannels channels_;
    play::FixedSounds sounds_;
    const data::Ambience ambience_;
    const Stored stored_;
    play::ErrorBalls errorBalls_;
    Counters counters_;
    bool fineBandTran_ = false;

    play::AmbienceGoalBack goalBack_;
    engine::Group& ballLayer_;
    play::AmbienceGoalFront goalFront_;
    engine::Group& hudLayer_;
    play::PointsHud hud_;
    play::ErrorTally errors_;
    engine::Image& fischio_back_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
    kit::CountUpPanel& fineGroup_;
    engine::Group& sblocLayer_;
    /// Above everything: the trail, the flashes, the floating points and the stars.
    engine::Group& top_;

    play::BallStream balls_;
    play::TouchTracker tracker_;
    play::StripeSwipe swipe_;
    play::AudioToggles toggles_;
    play::PauseMenu pauseMenu_;
    play::UnlockFlow unlocks_;
    play::GameFlow flow_;
    std::optional<kit::CountUp> countUp_;
};

}  // namespace scenes
