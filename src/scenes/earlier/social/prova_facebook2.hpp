#pragma once

#include "kit/social/tournament_hub.hpp"
#include "scenes/earlier/social/button_menu.hpp"

namespace scenes {

/// The earlier hub of the weekly tournament: four buttons in place of the lists.
class ProvaFacebook2 : public kit::TournamentHub {
public:
    ProvaFacebook2(engine::Group& view, game::Game& game);

private:
    void listenToMenu();

    ButtonMenu& menu_;
};

}  // namespace scenes
