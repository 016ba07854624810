#pragma once

#include "kit/arcade/unlock_queue.hpp"
#include "kit/arcade/unlock_screens.hpp"
#include "scenes/earlier/time/swipe_trail.hpp"
#include "scenes/earlier/time/time_game.hpp"

namespace scenes {

/// "level_time": the clock starts at the first tap, a swipe through a ball kicks it, and every goal
/// counts one. A goal after three crossbar hits unlocks the second ball album.
class LevelTime : public TimeGame {
public:
    LevelTime(Group& view, game::Game& game);

private:
    void start();
    void stroke(Vec2 from, const engine::Touch& touch, float angle);

    void lineCrossed(const engine::Contact& contact) override;
    void goalSettled() override;
    int endScore() const override { return score_.goals; }
    void touchBall(const engine::Touch& touch) override;
    play::ArcadeServe nextServe() override;
    void openFieldUnlock(int field) override;
    engine::Subscription pressButton(engine::Node& button, Press press,
                                     std::function<void()> action) override;

    /// Shows the next unlock waiting, or ends the run of screens.
    void runQueue();
    kit::UnlockSetup unlockSetup();
    void armBack(kit::UnlockScreen& screen);

    bool started_ = false;
    engine::Ref<engine::Node> text_;
    SwipeTrail trail_;
    kit::UnlockQueue queue_;
    engine::Ref<kit::UnlockScreen> sbloc_;
    engine::Subscription back_;
};

}  // namespace scenes
