#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ambience.hpp"
#include "kit/arcade/count_up.hpp"
#include "kit/arcade/count_up_panel.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/audio_toggles.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_rig.hpp"
#include "play/pause_menu.hpp"
#include "play/pause_panel.hpp"
#include "play/points_hud.hpp"
#include "play/scene_exit.hpp"
#include "play/stripe_swipe.hpp"
#include "play/swipe_ball.hpp"
#include "play/unlock_flow.hpp"

namespace scenes {

/// The rules of the points arcade.
struct PointsArcade {
    int errors = 3;
    /// Every so many goals an error is taken back.
    int errorBackEvery = 50;
    /// An error ball comes when the goals are a multiple of a period drawn from here.
    int shortestPeriod = 3;
    int longestPeriod = 7;
    /// A goal after so many crossbar hits of its ball unlocks the album.
    int albumHits = 3;
    int album = 2;
    /// So many crossbar hits in a game with a goal unlock the field.
    int fieldHits = 20;
    int field = 5;
};

/// Channels of the points arcade's sounds.
struct PointsChannels {
    int kick = 2;
    int crossbar = 4;
    int goal = 5;
    int finalWhistle = 6;
    int pitch = 7;
    int crash = 13;
    int explosion = 16;
    int error = 17;
    int net = 18;
};

/// The points arcade: balls come one after another, a goal pays by its speed, its height and its
/// crossbar hits, and the third error ends the game, whose points count up onto the goal totals.
/// The best shot is stored as soon as it is beaten, the points record at the end.
class LevelArcadePoints : public kit::Scene {
public:
    LevelArcadePoints(Group& view, game::Game& game);

private:
    /// What was stored when the scene was built.
    struct Stored {
        int record;
        int bestShot;
        int modeTotal;
        int overallTotal;
    };
    struct Counters {
        int goals = 0;
        int points = 0;
        int errors = 0;
        int crossbarHits = 0;
        int bestShot = 0;
    };

    // level_arcade_points_play.cpp
    void attachPlay();
    void detachPlay();
    void listenToBall();
    void stretch(const engine::Touch& touch, engine::Vec2 anchor);
    void touchBall(const engine::Touch& touch);
    void kick(engine::Vec2 finger, engine::Vec2 foot, engine::Vec2 flash);
    void step();
    void ballLeft();
    void crossLine(const engine::Contact& contact);
    void countShot(int points, engine::Vec2 place);
    void settleGoal();
    void hitCrossbar(bool counted);
    void addError();
    void creaPalla();

    // level_arcade_points_pause.cpp
    void listenToPauseButton();
    void pausaGame(bool withPanel);
    void openPausePanel(float backdrop);
    void resumeGame();
    void fineSbloc();
    void cambiaScena(const std::string& target);

    // level_arcade_points_end.cpp
    void endGame();
    void fineGame();
    void countUp();
    void fineGame2();
    void stampLanded(bool beaten);
    void offerWayOut();
    void fireworks(engine::Vec2 centre, float riseLow, float riseHigh, engine::Size spread);

    const PointsArcade rules_;
    const PointsChannels channels_;
    play::FixedSounds sounds_;
    const data::Ambience ambience_;
    const Stored stored_;
    const int errorBallPeriod_;
    Counters counters_;
    bool lastWasError_ = false;
    bool fineBandTran_ = false;
    bool over_ = false;

    engine::Image& background_;
    engine::Image& campo_;
    engine::Rect& linee_campo_;
    play::GoalLayer& porta_;
    kit::WorldBody rect_;
    kit::WorldBody rete_;
    kit::WorldBody pre_rete_;
    engine::Group& balls_;
    kit::WorldBody traversa_;
    play::GoalLayer& meta_porta_;
    kit::WorldBody ground_;
    engine::Group& hudLayer_;
    play::PointsHud hud_;
    engine::Image& fischio_back_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
    kit::CountUpPanel& fineGroup_;
    engine::Group& sblocLayer_;
    /// Above everything: the trail, the flashes, the floating points and the stars.
    engine::Group& top_;

    std::unique_ptr<play::SwipeBall> ball_;
    play::TouchTracker tracker_;
    play::StripeSwipe swipe_;
    play::AudioToggles toggles_;
    play::PauseMenu pauseMenu_;
    play::UnlockFlow unlocks_;
    std::optional<kit::CountUp> countUp_;
    play::SceneExit exit_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::vector<engine::Subscription> endButtons_;
};

}  // namespace scenes
