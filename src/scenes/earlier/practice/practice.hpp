#pragma once

#include <optional>
#include <string>

#include "kit/level/score_group.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/arcade_ball.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_sensor.hpp"
#include "play/hud.hpp"
#include "play/pause_panel.hpp"
#include "play/press.hpp"
#include "play/scene_exit.hpp"
#include "play/trail.hpp"
#include "scenes/earlier/practice/level_run.hpp"
#include "scenes/earlier/practice/practice_rules.hpp"

namespace scenes {

/// A pitch to practise kicking on, with endless balls, in turn normal and error where the set-up
/// deals error balls. It keeps no records and has no end of its own: it is left through the pause
/// panel.
class Practice : public kit::Scene {
public:
    Practice(Group& view, game::Game& game, const PracticeSetup& setup);
    ~Practice() override;

private:
    void start();
    void kickOff();
    void attachPlay();
    void detachPlay();
    void touchBall(const engine::Touch& touch);
    void step();
    void fly();
    float stopLine() const;
    void sweepGlove();
    void pointArrow();
    void shakeNet(float vx);
    void hitCrossbar(bool counted);
    void crossLine(const engine::Contact& contact);
    void countGoal(const play::Crossing& crossing);
    void creaPalla();
    void fineGame();

    void listenToPauseButton();
    void pausaGame();
    void resumeGame();
    void pressPanelButton(play::Destination& button);
    void cambiaScena(const std::string& target);

    const PracticeSetup setup_;
    const play::ArcadeChannels channels_;
    play::FixedSounds sounds_;
    const int errorBallPeriod_;
    const std::optional<data::Livello> livello_;
    int points_ = 0;
    data::Count best_;
    bool lastWasError_ = false;
    bool started_ = false;
    /// The ball waits for its kick, and nothing moves it sideways.
    bool held_ = false;
    const int theme_;
    float gloveTop_ = 0;
    float gloveBottom_ = 0;

    engine::Image& background_;
    std::optional<kit::WorldBody> muro_;
    std::optional<kit::WorldBody> guanto_;
    kit::WorldBody campo_;
    kit::WorldBody rect_;
    kit::WorldBody pre_rete_;
    play::ArcadeBall inPlay_;
    kit::Porta& porta_;
    engine::Group& strGroup_;
    kit::WorldBody traversa_;
    engine::Image& fr_;
    kit::ScoreGroup& scoreGroup_;
    /// The limit's corner, empty without a level.
    kit::Gruppo& time_;
    std::optional<LevelRun> level_;
    play::Hud hud_;
    play::ArcadePausePanel pauseGroup_;

    engine::Ref<Node> text_;
    std::optional<play::TouchTracker> tracker_;
    std::optional<play::Trail> trail_;
    play::SceneExit exit_;
    engine::Subscription frame_;
    engine::Subscription kick_;
    engine::Subscription contacts_;
    engine::Subscription pauseButton_;
    std::vector<engine::Subscription> panelButtons_;
    engine::Subscription suspend_;
    engine::Timer settling_;
};

/// The pitch of one set-up, for entering it by name.
template <const PracticeSetup& kSetup>
struct PracticePitch : Practice {
    PracticePitch(Group& view, game::Game& game) : Practice(view, game, kSetup) {}
};

using Introduction = PracticePitch<kIntroduction>;
using Introduction2 = PracticePitch<kIntroduction2>;
using Introduction3 = PracticePitch<kIntroduction3>;
/// A free kick from a resting ball, past a glove bar when the level in `loading` has a glove.
using Saopaolo = PracticePitch<kSaopaolo>;
/// The level in `loading`, with its limit, clock and records, and three objectives of its own. It
/// keeps nothing.
using Riodejaneiro = PracticePitch<kRiodejaneiro>;
/// Volleys of crossed balls, in the theme in `loading`.
using Training = PracticePitch<kTraining>;

}  // namespace scenes
