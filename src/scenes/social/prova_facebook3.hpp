#pragma once

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "kit/social/podium.hpp"
#include "kit/social/tournament_menu.hpp"
#include "kit/social/week_countdown.hpp"
#include "scenes/social/ranking_strip.hpp"

namespace scenes {

/// The hub of the weekly tournament.
class ProvaFacebook3 : public kit::Scene {
public:
    ProvaFacebook3(engine::Group& view, game::Game& game);

private:
    void layOut();
    void slideIn();
    void cambiaScena(const std::string& target);

    // The ranking's cycle ends with the hub, or with a sync that fails.
    void creaClassifica();
    void aggiornaClassifica();
    void showRanking(engine::Millis untilNextSync);

    kit::Curtain& curtain_;
    kit::BackButton& back_;
    kit::Podium& cont_;
    RankingStrip& classifica_;
    kit::WeekCountdown& tempo_;
    kit::TournamentMenu& menu_;
    /// The ranking shown, best first.
    std::vector<data::User> last_data;
};

}  // namespace scenes
