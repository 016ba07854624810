#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/level/marker_row.hpp"
#include "kit/level/score_group.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/arcade_ball.hpp"
#include "play/audio_toggles.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_sensor.hpp"
#include "play/hud.hpp"
#include "play/pause_menu.hpp"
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

/// What a scene of this game has built, for the game to play with.
struct ArcadeLivesParts {
    play::ArcadeBall& inPlay;
    engine::Group& strGroup;
    const kit::WorldBody& campo;
    kit::MarkerRow& errGroup;
    kit::ScoreGroup& scoreGroup;
    play::Hud& hud;
    engine::Image& fischio;
    play::ArcadePausePanel& pauseGroup;
    play::TrailStyle trail{};
    /// Where the pause panel's audio switches stand, when it has them.
    std::optional<play::AudioToggles::Places> toggles;
};

/// An endless game with three lives: a ball comes in at a time, a goal pays by its speed, its
/// height and its crossbar hits, and a ball that leaves the screen costs a life. Every game is
/// kept as a row of the history. Each scene of it builds its own pitch, then calls `begin`.
class ArcadeLivesGame : public kit::Scene {
public:
    /// Stops play; the pause panel opens only `withPanel`, since an unlock screen shows without.
    void pausaGame(bool withPanel);
    /// Where a closed unlock screen leads: the end panel's way out once `fineBandTran` is set,
    /// else the pause panel over the paused game. Nothing of this game queues an unlock.
    void fineSbloc();
    bool fineBandTran = false;

protected:
    ArcadeLivesGame(Group& view, game::Game& game);

    /// Shows the opening message and waits for the tap.
    void begin(ArcadeLivesParts parts);

    /// The ball has met the sensor in front of the net.
    virtual void shakeNet(float vx) = 0;
    /// One frame of play.
    virtual void flyBall() { parts().inPlay.fly(); }

    ArcadeLivesParts& parts() { return *parts_; }

    const ArcadeLives rules_;
    const play::ArcadeChannels channels_;
    play::FixedSounds sounds_;
    const int record_;

private:
    struct Counters {
        int goals;
        int points;
        int livesLost = 0;
        int posts = 0;
        int errorPosts = 0;
    };

    // arcade_lives_play.cpp
    void start();
    void attachPlay();
    void detachPlay();
    void touchBall(const engine::Touch& touch);
    void step();
    void ballLeft();
    void hitCrossbar();
    void crossLine(const engine::Contact& contact);
    void countGoal(const play::Crossing& crossing);
    void loseLife();
    void creaPalla();

    // arcade_lives_pause.cpp
    void listenToPauseButton();
    void resumeGame();
    void openPausePanel();
    void cambiaScena(const std::string& target);

    // arcade_lives_end.cpp
    void fineGame();
    void storeGame();
    void fineGame2();
    void offerWayOut();

    const int errorBallPeriod_;
    Counters counters_;
    bool started_ = false;
    bool lastWasError_ = false;
    bool over_ = false;
    bool wayOutOffered_ = false;

    std::optional<ArcadeLivesParts> parts_;
    engine::Ref<Node> text_;
    engine::Ref<ArcadeEndPanel> fineGroup_;
    std::optional<play::TouchTracker> tracker_;
    std::optional<play::Trail> trail_;
    std::optional<play::AudioToggles> toggles_;
    play::SceneExit exit_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::optional<play::PauseMenu> pauseMenu_;
    std::vector<engine::Subscription> endButtons_;
    engine::Timer settling_;
};

}  // namespace scenes
