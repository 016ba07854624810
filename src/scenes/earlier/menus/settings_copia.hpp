#pragma once

#include "scenes/earlier/menus/kick_menu.hpp"

namespace scenes {

/// "settings - Copia": four balls under waving flags, each kicked towards a scene of its own.
class SettingsCopia : public KickMenu {
public:
    SettingsCopia(Group& view, game::Game& game);

private:
    void lookAt(KickBall& ball) override;
    engine::Vec2 kickSpeed(const engine::Touch& touch) const override;
    void launch(KickBall& ball, engine::Vec2 v, engine::Vec2 point) override;
    void followMove(const engine::Touch& touch) override;
    void stopExtras() override { estimate_.cancel(); }

    void drawTrail(engine::Vec2 from, engine::Vec2 to, float length);
    void estimate(engine::Millis now);

    /// The last recorded step of the followed touch, never cleared.
    engine::Vec2 step_;
    /// Units a millisecond.
    engine::Vec2 speed_;
    engine::Millis lastFrame_{};
    engine::Subscription estimate_;
};

}  // namespace scenes
