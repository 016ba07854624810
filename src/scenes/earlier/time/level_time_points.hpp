#pragma once

#include "kit/arcade/sliding_field_unlock.hpp"
#include "scenes/earlier/time/time_game.hpp"

namespace scenes {

/// "level_time_points": the clock runs from the start, a finger moving over a ball kicks it, and
/// every goal scores by its speed, its height and its crossbar hits. The best shot is kept at
/// once; a goal after three crossbar hits unlocks the third field.
class LevelTimePoints : public TimeGame {
public:
    LevelTimePoints(Group& view, game::Game& game);

private:
    void scoreShot(const engine::Contact& contact);
    void showBestShot();

    void lineCrossed(const engine::Contact& contact) override;
    void goalSettled() override {}
    int endScore() const override { return score_.points; }
    void touchBall(const engine::Touch& touch) override;
    play::ArcadeServe nextServe() override;
    void openFieldUnlock(int field) override;
    engine::Subscription pressButton(engine::Node& button, Press press,
                                     std::function<void()> action) override;

    data::Count bestShot_;
    engine::Ref<kit::SlidingFieldUnlockScreen> sbloc_;
    engine::Subscription back_;
};

}  // namespace scenes
