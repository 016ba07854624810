#pragma once

#include <optional>

#include "play/trail.hpp"
#include "scenes/earlier/menus/kick_menu.hpp"

namespace scenes {

/// "settings con palle": the kick-a-ball menu with titled balls that bob, a trail of streaks and a
/// kick that takes the finger's own speed.
class SettingsConPalle : public KickMenu {
public:
    SettingsConPalle(Group& view, game::Game& game);

private:
    void lookAt(KickBall& ball) override;
    engine::Vec2 kickSpeed(const engine::Touch& touch) const override;
    void launch(KickBall& ball, engine::Vec2 v, engine::Vec2 point) override;
    void followBegan(const engine::Touch& touch) override { record(touch); }
    void followMove(const engine::Touch& touch) override;
    void stopExtras() override;

    void record(const engine::Touch& touch);
    static void bob(kit::MenuBall& ball);

    /// How far the back control stands higher on a tablet.
    const float o;
    const BackLook back_;
    /// The trail's layer.
    Group* strGroup_ = nullptr;
    std::optional<play::Trail> trail_;
    /// The followed touch's previous event.
    engine::Millis recordedAt_{};
};

}  // namespace scenes
