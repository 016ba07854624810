#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/arcade.hpp"
#include "kit/arcade/arcade_ball.hpp"
#include "kit/arcade/count_up.hpp"
#include "kit/arcade/star_burst.hpp"
#include "play/ambience_goal.hpp"
#include "play/arcade_ball.hpp"
#include "play/fixed_sounds.hpp"
#include "play/scene_exit.hpp"
#include "play/shadowed_ball.hpp"
#include "scenes/earlier/time/time_end_group.hpp"
#include "scenes/earlier/time/time_hud.hpp"
#include "scenes/earlier/time/time_pause_panel.hpp"
#include "scenes/earlier/time/time_rules.hpp"

namespace scenes {

/// Channels of the time modes' sounds: the arcade pitches', and the crash of the end's stamp. The
/// count-up's beeps take 20 to 24.
struct TimeChannels : play::ArcadeChannels {
    int crash = 13;
};

/// A burst of stars that a mode throws for one of its feats, and which way the stars rise.
struct FeatStars {
    float riseLow = -400;
    float riseHigh = 400;
    kit::StarFigures stars = kit::kTimeModeStars;
};

/// How a mode celebrates: the end's two bars passing their marks, a new record, and a new best
/// shot in the mode that keeps one.
struct TimeFeats {
    FeatStars modeMilestone;
    FeatStars overallMilestone;
    FeatStars record;
    FeatStars bestShot;
};

/// What sets one time mode apart from the other.
struct TimeMode {
    data::RecordRow record;
    std::string retryScene;
    TimeHudLook hud;
    /// The ball in the ambience's look, rather than the plain one.
    bool ambienceBall;
    play::AmbienceGoalLook goal;
    float pauseSize;
    /// The pause button waits off the screen until play starts.
    bool pauseWaits;
    /// Where the first ball comes from, and how.
    engine::Vec2 firstBall;
    engine::Vec2 firstVelocity;
    /// The ball's touch target and aim ring, for the first ball and those served after it.
    play::BallTarget firstTarget;
    play::BallTarget target;
    /// The pause panel's backdrop, and how dark it is behind a panel that comes only once an
    /// unlock screen in play has closed.
    PauseBackdrop backdrop;
    float dimmedAfterUnlock;
    /// The panel comes in beneath an unlock screen instead, out of use until the screen closes.
    bool panelUnderUnlock;
    play::AudioToggles::Acts switchesAct;
    /// The HUD leaves the screen during a pause.
    bool hudLeavesOnPause;
    TimeEndFigures end;
    /// The goals mode counts a tick past its last goal; the points mode stops on its points.
    kit::CountEnd countEnd = kit::CountEnd::AfterLastGoal;
    TimeFeats feats;
};

/// A game of 120 seconds in the ambience in use: balls come in one at a time and are kicked into
/// the goal; an error ball costs seconds when it goes in or is let go, and gives seconds at each
/// crossbar hit. When the clock is out, the last ball plays on, and the game ends as it leaves.
class TimeGame : public kit::Scene {
protected:
    TimeGame(Group& view, game::Game& game, TimeMode mode);

    /// Starts the world, paused, before any body is made.
    struct PausedWorld {
        explicit PausedWorld(engine::Runtime& runtime);
    };

    /// The game's goals, and what the end counts up: the goals themselves or the points.
    struct Score {
        int goals = 0;
        int points = 0;
        int crossbarHits = 0;
    };

    // What a mode adds.
    /// The ball has met the goal line for the first time.
    virtual void lineCrossed(const engine::Contact& contact) = 0;
    /// A normal ball's goal, 300 ms after the line.
    virtual void goalSettled() = 0;
    /// The end counts this up, and it is measured against the record.
    virtual int endScore() const = 0;
    /// A finger over the ball; the mode decides whether it kicks.
    virtual void touchBall(const engine::Touch& touch) = 0;
    /// How the next ball comes in.
    virtual play::ArcadeServe nextServe() = 0;
    /// Shows the mode's screen for a field it has just unlocked; its close runs `fineSbloc`.
    virtual void openFieldUnlock(int field) = 0;
    /// A control acts at once: the pause button, an unlock screen's back. A choice of the pause
    /// panel or the end resumes or leaves, and may wait for the button's pulse.
    enum class Press { Control, Choice };
    /// Makes a button act as the mode's buttons do.
    [[nodiscard]] virtual engine::Subscription pressButton(engine::Node& button, Press press,
                                                           std::function<void()> action) = 0;

    // What the modes share.
    void startClock();
    void kick(engine::Vec2 finger, engine::Vec2 foot, engine::Vec2 flash, float angle);
    /// Stops play; `panel` shows the pause panel and arms it, while without it a mode may bring the
    /// panel in unarmed, for an unlock screen.
    void pausaGame(bool panel);
    void openPausePanel(float dimmed, bool armed);
    void armPausePanel();
    void resumeGame();
    void cambiaScena(const std::string& target);
    void showSeconds(int value, engine::Vec2 place);
    void throwStars(const FeatStars& feat, engine::Vec2 centre, engine::Size spread = {});
    /// Play is on: neither paused nor over nor leaving.
    bool playing() const { return playing_; }
    bool over() const { return over_; }
    void offerWayOut();
    void attachPlay();
    /// After the last unlock screen: the way out of a game that is over, else the pause panel.
    void fineSbloc();

    PausedWorld world_;
    const TimeMode mode_;
    const TimeChannels channels_;
    play::FixedSounds sounds_;
    const data::Ambience ambience_;
    const data::Count record_;
    const int errorPeriod_;
    GameClock clock_;
    Score score_;
    int ballNumber_ = 1;
    bool fineBandTran_ = false;

    // The layers, back to front.
    play::AmbienceGoalBack goalBack_;
    play::ShadowedBall shadowed_;
    kit::Ball& ball_;
    play::ArcadeBall inPlay_;
    play::AmbienceGoalFront goalFront_;
    TimeHud& hud_;
    engine::Image& pausa_;
    engine::Image& fischio_back_;
    engine::Image& fischio_;
    play::TouchTracker tracker_;
    TimePausePanel pauseGroup_;
    TimeEndGroup& fineGroup_;
    /// Above everything: trails, flashes, popping seconds and stars.
    engine::Group& top_;

private:
    // time_game_play.cpp
    void detachPlay();
    void step();
    void follow();
    void ballLeft();
    void hitCrossbar(bool counted);
    void crossLine(const engine::Contact& contact);
    void settleGoal();
    void creaPalla();
    void tickTimer();

    // time_game_end.cpp
    void endGame();
    void fineGame();
    void arrive();
    void countUp();
    void fineGame2();
    void shakePanel(bool record);

    bool playing_ = false;
    bool over_ = false;
    play::SceneExit exit_;
    engine::Timer timer_;
    engine::Timer settling_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::vector<engine::Subscription> panelButtons_;
    std::optional<kit::CountUp> countUp_;
};

}  // namespace scenes
