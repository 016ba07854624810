#include "scenes/earlier/social/prova_facebook2.hpp"

#include "kit/social/weekly_prize.hpp"
#include "scenes/earlier/social/buttons_card.hpp"

namespace scenes {

using namespace kit;

namespace {

/// The picture's centre the strip's height and 50 more above the screen's bottom, so that at full
/// size its foot lies the strip's height above it; it overshoots by 10 and rises back.
constexpr TournamentHub::PodiumRest kPodiumRest{.by = TournamentHub::PodiumRest::By::Centre,
                                                .height = RankingStrip::kHeight + 50,
                                                .overshoot = 10};

}  // namespace

ProvaFacebook2::ProvaFacebook2(Group& view, game::Game& game)
    : TournamentHub(view, game, 30s, kPodiumRest),
      menu_(add<ButtonMenu>(*this, _H - 110, countChallenges(game))) {
    openHub(menu_, [this](const Box& menu) { queueButtonsCard(*this, menu, countdownAtRest()); });
    listenToMenu();
}

void ProvaFacebook2::listenToMenu() {
    using Button = ButtonMenu::Button;
    pressable(menu_.button(Button::Invita), Layer::Screen, [this] {
        game.online.inviteFriends();
        levelT = Layer::Screen;
    });
    // The lists behind these buttons are the live hub's.
    for (const Button which : {Button::Sfida, Button::Partite, Button::Richieste}) {
        pressable(menu_.button(which), Layer::Screen, [this] { cambiaScena("prova_facebook3"); });
    }
    if (Image* prize = menu_.prize) {
        pressable(*prize, Layer::Screen, [this, prize] {
            if (collectWeeklyPrize(*this, menu_.points, game.db.get_testi_vari(language))) {
                prize->setAlpha(0);
            }
        });
    }
}

}  // namespace scenes
