#pragma once

#include <array>

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "scenes/menus/mode_choice.hpp"

namespace scenes {

/// "level_select": the career, or the weekly tournament once the player is logged in.
class LevelSelect : public kit::Scene {
public:
    LevelSelect(engine::Group& view, game::Game& game);

private:
    /// A control's way in from its side of the screen.
    struct Track {
        Node* node;
        float offScreen;
        float overshoot;
        float rest;

        void slideIn() const;
        void slideOut() const;
    };

    Track trackOf(Node& node, float overshoot) const;
    void logIn(bool automatic);
    void mostraTasti();
    void sbloccaTorneo();
    void showUnlocked();
    void enterTournament();
    void leave(const std::string& scene);

    kit::Curtain& background2_;
    kit::BackButton& back_;
    ModeButtons buttons_;
    Track badgeTrack_;
    std::array<Track, 4> tracks_;
    /// The buttons are still off the screen.
    bool attesaLogin_ = true;
};

}  // namespace scenes
