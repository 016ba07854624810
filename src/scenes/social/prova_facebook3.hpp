#pragma once

#include "kit/social/tournament_hub.hpp"
#include "kit/social/tournament_menu.hpp"

namespace scenes {

/// The hub of the weekly tournament.
class ProvaFacebook3 : public kit::TournamentHub {
public:
    ProvaFacebook3(engine::Group& view, game::Game& game);

private:
    void aggiornaClassifica() override;

    kit::TournamentMenu& menu_;
};

}  // namespace scenes
