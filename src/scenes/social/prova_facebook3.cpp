/*
 * Joins the tournament hub to a menu that leads to "level_sfida" and to the card for the first
 * visit; a refresh of the ranking renews the menu's friends first.
 */
#include "scenes/social/prova_facebook3.hpp"

#include "scenes/social/hub_card.hpp"

namespace scenes {

using namespace kit;

ProvaFacebook3::ProvaFacebook3(Group& view, game::Game& game)
    : TournamentHub(view, game, 10s, {.by = PodiumRest::By::Foot, .height = 90, .overshoot = -10}),
      menu_(creaMenu(*this, {235, _H - 110}, [this] { cambiaScena("level_sfida"); })) {
    openHub(menu_, [this](const Box& menu) { queueHubCard(*this, menu); });
}

void ProvaFacebook3::aggiornaClassifica() {
    menu_.friends().aggiornaDati();
    TournamentHub::aggiornaClassifica();
}

}  // namespace scenes
