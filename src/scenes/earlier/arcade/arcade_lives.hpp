#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/level/marker_row.hpp"
#include "kit/level/score_group.hpp"
#include "play/arcade_ball.hpp"
#include "play/audio_toggles.hpp"
#include "play/error_balls.hpp"
#include "play/fixed_sounds.hpp"
#include "play/hud.hpp"
#include "play/pause_menu.hpp"
#include "play/play_listeners.hpp"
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
    /// An error ball comes when the goal count is a multiple of a period drawn from these.
    play::ErrorBalls::Periods errorPeriods{.shortest = 3, .longest = 7};
};

/// How the scenes of this game differ besides their pitch, goal and ball.
struct ArcadeLivesSetup {
    /// The plate of the pause panel.
    play::ArcadePausePanel::PanelMaker pausePanel;
    /// What the ball sounds like on the pitch.
    std::string pitchSound;
    play::TrailStyle trail{};
    /// Where the pause panel's audio switches stand, when it has them.
    std::optional<play::AudioToggles::Places> toggles;
};

/// An endless game with three lives: a ball comes in at a time, a goal pays by its speed, its
/// height and its crossbar hits, and a ball that leaves the screen costs a life. Every game is
/// kept as a row of the history. Each scene of it builds its own pitch, goal and ball, back to
/// front, with `putInPlay` and `addTrailLayer` among them, then calls `begin`.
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

    /// The ball that the scene has just made, from now on followed by its kick zone and rings.
    /// The first ball moves left at 200 a second once play starts, with its ring at full.
    play::ArcadeBall& putInPlay(kit::Ball& ball, const play::ArcadeFlight& flight = {});
    /// The layer of the swipe trail and the kick flashes.
    engine::Group& addTrailLayer();
    /// Lays the lives row, the score lines, the pause button, the end whistle and the pause panel
    /// over the scene, shows the opening message and waits for the tap.
    void begin(const ArcadeLivesSetup& setup);

    /// The ball has met the sensor in front of the net.
    virtual void shakeNet(float vx) = 0;
    /// One frame of play.
    virtual void flyBall() { inPlay().fly(); }

    play::ArcadeBall& inPlay() { return *inPlay_; }

    const ArcadeLives rules_;
    const play::ArcadeChannels channels_;
    play::FixedSounds sounds_;
    const data::Count record_;

private:
    struct Counters {
        int goals;
        int points;
        int livesLost = 0;
        int posts = 0;
        int errorPosts = 0;
    };

    /// What the game lays over every scene's pitch, back to front.
    struct Board {
        Board(ArcadeLivesGame& scene, play::ArcadePausePanel::PanelMaker panel);

        kit::MarkerRow& errGroup;
        kit::ScoreGroup& scoreGroup;
        play::Hud hud;
        engine::Image& fischio;
        play::ArcadePausePanel pauseGroup;
    };

    Board& board() { return *board_; }
    engine::Group& strGroup() { return *strGroup_; }

    // arcade_lives_play.cpp
    void start();
    void attachPlay();
    void touchBall(const engine::Touch& touch);
    void step();
    void ballLeft();
    void hitCrossbar(bool counted);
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

    play::ErrorBalls errorBalls_;
    Counters counters_;
    bool started_ = false;
    bool over_ = false;
    bool wayOutOffered_ = false;
    std::string pitchSound_;

    std::optional<play::ArcadeBall> inPlay_;
    engine::Ref<engine::Group> strGroup_;
    std::optional<Board> board_;
    engine::Ref<Node> text_;
    engine::Ref<ArcadeEndPanel> fineGroup_;
    std::optional<play::TouchTracker> tracker_;
    std::optional<play::Trail> trail_;
    std::optional<play::AudioToggles> toggles_;
    std::optional<play::PauseMenu> pauseMenu_;
    play::SceneExit exit_;
    play::PlayListeners listeners_;
    std::vector<engine::Subscription> endButtons_;
    engine::Timer settling_;
};

}  // namespace scenes
