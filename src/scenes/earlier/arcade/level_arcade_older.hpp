#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ambience.hpp"
#include "kit/arcade/ball_unlock_group.hpp"
#include "kit/arcade/older_count_up.hpp"
#include "kit/arcade/star_pool.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/audio_toggles.hpp"
#include "play/error_marks.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_rig.hpp"
#include "play/hud_slide.hpp"
#include "play/pause_menu.hpp"
#include "play/pause_panel.hpp"
#include "play/scene_exit.hpp"
#include "play/swipe_ball.hpp"
#include "play/unlock_flow.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"
#include "scenes/earlier/arcade/older_end_panel.hpp"
#include "scenes/earlier/arcade/older_trail.hpp"

namespace scenes {

/// The older arcade: after a tap and a countdown, balls come one after another and are kicked by
/// a finger that moves over them; a goal pays as in the points arcade, the third error ends the
/// game, and the most goals of one game are its record. Its panels lie over a blurred pitch.
class LevelArcadeOlder : public kit::Scene {
public:
    LevelArcadeOlder(Group& view, game::Game& game);

    // level_arcade_older_unlocks.cpp. No rule of the game calls these; they are the points
    // arcade's screens, in this scene's own figures, and bring the pause panel back.
    /// The next unlock screen, or the pause panel once none is left.
    void controlloSblocchi();
    void campoSbloccato(int field);
    void strisceSbloccato(int album);
    void ballSbloccato(int album);
    void fineSbloc();

private:
    /// Its screens' larger back button, which rests at `backRestY`, and its own stars.
    kit::UnlockSetup unlockLook(engine::Group& topLayer, float backRestY);

    struct Stored {
        int record;
        int modeTotal;
        int overallTotal;
    };
    struct Counters {
        int goals = 0;
        int points = 0;
        int errors = 0;
    };

    // level_arcade_older_play.cpp
    void start();
    void attachPlay();
    void detachPlay();
    void listenToBall();
    void touchBall(const engine::Touch& touch);
    void step();
    void ballLeft();
    void crossLine(const engine::Contact& contact);
    void settleGoal(const play::Crossing& crossing);
    void retext(kit::TextObject& line, const std::string& words);
    void addError();
    void creaPalla();

    // level_arcade_older_pause.cpp
    void listenToPauseButton();
    /// Without the panel while an unlock screen shows.
    void pausaGame(bool withPanel);
    void openPausePanel();
    void resumeGame();
    void liberaSchermo();
    void occupaSchermo();
    void cambiaScena(const std::string& target);

    // level_arcade_older_end.cpp
    void endGame();
    void fineGame();
    void openEndPanel();
    void countUp();
    void fineGame2();
    void offerWayOut();
    void burst(engine::Vec2 centre, float riseLow, float riseHigh, engine::Size spread);

    const PointsArcade rules_;
    const PointsChannels channels_;
    play::FixedSounds sounds_;
    const data::Ambience ambience_;
    const Stored stored_;
    const int errorBallPeriod_;
    Counters counters_;
    bool lastWasError_ = false;
    bool started_ = false;
    bool over_ = false;

    engine::Image& background_;
    engine::Image& campo_;
    engine::Rect& linee_campo_;
    play::GoalLayer& porta_;
    kit::WorldBody rect_;
    kit::WorldBody rete_;
    kit::WorldBody pre_rete_;
    engine::Group& balls_;
    engine::Group& strGroup_;
    kit::WorldBody traversa_;
    play::GoalLayer& meta_porta_;
    std::array<engine::Group*, 4> blur_;
    kit::WorldBody ground_;
    engine::Group& hudLayer_;
    play::ErrorMarks marks_;
    kit::TextObject& points_text_;
    kit::TextObject& goals_text_;
    engine::Image& best_text_;
    engine::Node& goals_best_;
    engine::Image& pausa_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
    OlderEndPanel& fineGroup_;
    engine::Group& sblocLayer_;
    kit::BallUnlockGroup& sbloc_;
    /// Above everything: the opening message, the countdown, flashes, points and stars.
    engine::Group& top_;
    kit::StarPool stars_;
    play::HudSlide slide_;

    std::unique_ptr<play::SwipeBall> ball_;
    play::TouchTracker tracker_;
    OlderTrail trail_;
    play::AudioToggles toggles_;
    play::PauseMenu pauseMenu_;
    play::UnlockFlow unlocks_;
    std::optional<kit::OlderCountUp> countUp_;
    play::SceneExit exit_;
    engine::Ref<engine::Node> text_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::vector<engine::Subscription> endButtons_;
};

}  // namespace scenes
