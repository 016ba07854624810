#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/ambience.hpp"
#include "data/count.hpp"
#include "kit/arcade/ball_unlock_group.hpp"
#include "kit/arcade/older_count_up.hpp"
#include "kit/arcade/star_pool.hpp"
#include "play/ambience_goal.hpp"
#include "play/audio_toggles.hpp"
#include "play/ball_stream.hpp"
#include "play/error_balls.hpp"
#include "play/error_tally.hpp"
#include "play/game_flow.hpp"
#include "play/unlock_flow.hpp"
#include "scenes/earlier/arcade/older_end_panel.hpp"
#include "scenes/earlier/arcade/older_hud.hpp"
#include "scenes/earlier/arcade/older_trail.hpp"
#include "scenes/earlier/arcade/points_arcade.hpp"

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
        data::Count record;
        data::Count modeTotal;
        data::Count overallTotal;
    };
    struct Counters {
        int goals = 0;
        int points = 0;
    };

    // level_arcade_older_play.cpp
    void start();
    void touchBall(const engine::Touch& touch);
    void crossLine(const engine::Contact& contact);
    void settleGoal(const play::Crossing& crossing, const kit::Ball& ball);
    void creaPalla();
    void liberaSchermo();
    void occupaSchermo();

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
    const engine::Color lines_;
    const Stored stored_;
    play::ErrorBalls errorBalls_;
    Counters counters_;
    bool started_ = false;

    play::AmbienceGoalBack goalBack_;
    engine::Group& ballLayer_;
    engine::Group& strGroup_;
    play::AmbienceGoalFront goalFront_;
    std::array<engine::Group*, 4> blur_;
    engine::Group& hudLayer_;
    OlderHud hud_;
    play::ErrorTally errors_;
    engine::Image& fischio_;
    play::ArcadePausePanel pauseGroup_;
    OlderEndPanel& fineGroup_;
    engine::Group& sblocLayer_;
    kit::BallUnlockGroup& sbloc_;
    /// Above everything: the opening message, the countdown, flashes, points and stars.
    engine::Group& top_;
    kit::StarPool stars_;

    play::BallStream balls_;
    play::TouchTracker tracker_;
    OlderTrail trail_;
    play::AudioToggles toggles_;
    play::PauseMenu pauseMenu_;
    play::UnlockFlow unlocks_;
    play::GameFlow flow_;
    std::optional<kit::OlderCountUp> countUp_;
    engine::Ref<engine::Node> text_;
};

}  // namespace scenes
