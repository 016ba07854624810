#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/level/marker_row.hpp"
#include "kit/level/score_group.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/arcade_ball.hpp"
#include "play/fixed_sounds.hpp"
#include "play/hud.hpp"
#include "play/press.hpp"
#include "play/scene_exit.hpp"
#include "play/trail.hpp"
#include "scenes/earlier/arcade/arcade_end_panel.hpp"

namespace scenes {

/// The endless game with three lives.
struct ArcadeLives {
    int startGoals = 3000;
    int startPoints = 12000;
    int lives = 3;
    /// A goal that makes the count a multiple of this gives a lost life back.
    int lifeBackEvery = 10;
    /// An error ball comes when the goal count is a multiple of a period drawn from here.
    int shortestPeriod = 3;
    int longestPeriod = 7;
};

/// Channels of the sounds.
struct ArcadeChannels {
    int kick = 2;
    int crossbar = 4;
    int goal = 5;
    int finalWhistle = 6;
    int pitch = 7;
    int net = 18;
    int startWhistle = 25;
};

/// The pause panel of an arcade game with lives.
struct ArcadePausePanel {
    explicit ArcadePausePanel(kit::Scene& scene);

    engine::Group& group;
    engine::Rect& background1;
    kit::BackColorPanel& background;
    Destination retry;
    Destination resume;
    Destination menu;
};

/// An endless game with three lives: a ball comes in at a time, a goal pays by its speed, its
/// height and its crossbar hits, and a ball that leaves the screen costs a life. Every game is
/// kept as a row of the history.
class LevelArcade : public kit::Scene {
public:
    LevelArcade(Group& view, game::Game& game);

private:
    struct Counters {
        int goals;
        int points;
        int livesLost = 0;
        int posts = 0;
        int errorPosts = 0;
    };

    // level_arcade_play.cpp
    void start();
    void attachPlay();
    void detachPlay();
    void touchBall(const engine::Touch& touch);
    void step();
    void ballLeft();
    void meet(const engine::Contact& contact);
    void hitCrossbar();
    void crossLine(const engine::Contact& contact);
    void countGoal(const play::Crossing& crossing);
    void loseLife();
    void creaPalla();

    // level_arcade_pause.cpp
    void listenToPauseButton();
    void pausaGame();
    void resumeGame();
    void openPausePanel(float backdropAlpha);
    void pressPanelButton(Destination& button);
    void cambiaScena(const std::string& target);

    // level_arcade_end.cpp
    void fineGame();
    void storeGame();
    void fineGame2();
    void offerWayOut();

    const ArcadeLives rules_;
    const ArcadeChannels channels_;
    const play::FixedSounds sounds_;
    const int theme_;
    const int record_;
    const int errorBallPeriod_;
    Counters counters_;
    bool started_ = false;
    bool lastWasError_ = false;
    bool over_ = false;

    engine::Image& background_;
    kit::WorldBody campo_;
    kit::WorldBody rect_;
    kit::WorldBody pre_rete_;
    play::ArcadeBall inPlay_;
    kit::Porta& porta_;
    engine::Group& strGroup_;
    kit::WorldBody traversa_;
    engine::Ref<Node> text_;
    kit::MarkerRow& errGroup_;
    kit::ScoreGroup& scoreGroup_;
    play::Hud hud_;
    engine::Image& fischio_;
    ArcadePausePanel pauseGroup_;
    engine::Ref<ArcadeEndPanel> fineGroup_;

    play::TouchTracker tracker_;
    play::Trail trail_;
    play::SceneExit exit_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::vector<engine::Subscription> panelButtons_;
    engine::Timer settling_;
};

}  // namespace scenes
