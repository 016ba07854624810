/*
 * Builds the hub panel from its back to its front: background and buttons, their two badges, then
 * the rule, the heading and last week's winner. The prize button appears only if the player is
 * that winner and has not collected yet, and the constructor then rearranges the heading if the
 * gift does not fit under the rule. `countChallenges` works out the badge numbers apart from the
 * panel, from the stored matches.
 */
#include "scenes/earlier/social/button_menu.hpp"

#include "kit/panel.hpp"
#include "kit/social/photo_card.hpp"

namespace scenes {

using namespace kit;

namespace {

constexpr float kMargin = 10;
constexpr float kGap = 5;
constexpr float kRule = 80;
constexpr std::array kFiles{"tasto_facebook.png", "tasto_amici.png", "tasto_partite.png",
                            "tasto_not.png"};

// The badge sits 7 inside the button's top right corner, so the button must have its final place
// first.
CounterBadge& badgeOn(Group& parent, const Image& button, int count) {
    CounterBadge& badge = creaNotificaGrande(parent, count);
    badge.setPosition(button.box().right - 7, button.box().top + 7);
    return badge;
}

}  // namespace

Vec2 ButtonMenu::buttonCentre(Button which, float height) {
    const auto index = static_cast<float>(which);
    // Counted from the right: `Invita` is centred at 235 - 10 - 25 = 200, and each next button
    // lies 55 further left, so `Partite` is at 90.
    return {kWidth - kMargin - kButton / 2 - (kButton + kGap) * index,
            height - kMargin - kButton / 2};
}

// `buttons_` is declared before the badges and so is filled before them; `badgeOn` depends on that
// order.
ButtonMenu::ButtonMenu(Group& parent, Scene& scene, float height, Counts counts)
    : FixedGroup(parent, kWidth, height),
      buttons_(addButtons(height)),
      r_not(badgeOn(*this, button(Button::Richieste), counts.requests)),
      p_not(badgeOn(*this, button(Button::Partite), counts.toPlay)) {
    separator(*this, kWidth, kRule);
    const data::TestiVari texts = scene.game.db.get_testi_vari(scene.language);
    // Some languages wrap onto a third line, which would run over the rule.
    const Size room{kWidth - 20 - 60, kRule - 2 * kMargin};
    TextObject* text = &fittedText(*this, texts.last_week, 20, room);
    text->setTopLeft(kMargin, kMargin);
    addWinner(scene);
    // The gift spans 82 to 132 and the buttons begin 60 above the panel's foot, so this holds for
    // panels lower than 197.
    if (prize && prize->box().bottom > button(Button::Invita).box().top - kGap) {
        // A short screen leaves no room under the rule: the gift goes beside the winner.
        prize->setPosition(kWidth - kMargin - PodiumCard::kSize.width - kGap - kButton / 2, 40);
        // The heading is made again, because it was fitted to the full width and now has to end
        // before the gift.
        text->remove();
        const Size besideGift{prize->box().left - kGap - kMargin, room.height};
        fittedText(*this, texts.last_week, 20, besideGift).setTopLeft(kMargin, kMargin);
    }
    // The heading and the winner's card were added after the badges and would otherwise be drawn
    // over them.
    r_not.toFront();
    p_not.toFront();
    if (prize) prize->toFront();
}

std::array<Image*, 4> ButtonMenu::addButtons(float height) {
    creaBackColor3(*this, kWidth, height);
    std::array<Image*, 4> made{};
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        made[i] = &createImage(*this, kFiles[i], kButton, kButton);
        const Vec2 centre = buttonCentre(static_cast<Button>(i), height);
        made[i]->setPosition(centre.x, centre.y);
    }
    return made;
}

void ButtonMenu::addWinner(Scene& scene) {
    const game::Game& game = scene.game;
    const auto winners = game.db.get_last_win();
    const auto users = weekPlayers(game);
    // `found` points into `users`, so that list has to live as long as the pointer is used.
    const data::User* found = winners.empty() ? nullptr : findPlayer(users, winners.back().id_f);
    Node* card = nullptr;
    if (found) {
        data::User winner = *found;
        // The card shows the points of the winning week, so they replace the player's own in a
        // copy.
        winner.punti = winners.back().punti;
        card = &creaProfiliPodio(*this, game, winner, 1);
    } else {
        card = &creaProfiliPodioVuoto(*this);
    }
    at(*card, 0, 40).setRight(kWidth - kMargin);

    // The order matters: `winners` may be empty, and `back` is reached only once a winner has been
    // found.
    if (!found || found->id != ownId(game) || winners.back().prize) return;
    points = winners.back().punti;
    prize = &createImage(*this, "tasto_regalo.png", kButton, kButton);
    prize->setPosition(buttonCentre(Button::Invita, height()).x, 0);
    prize->setTop(kRule + 2);
}

ButtonMenu::Counts countChallenges(const game::Game& game) {
    const auto me = game.db.get_me();
    if (!me) return {};
    const auto partite = game.db.get_partite();
    const auto requests = std::ranges::count_if(
        partite, [&](const data::Partita& match) { return data::isRequestTo(match, me->id); });
    // The badge total takes in the requests, which have their own badge: a total of 5 with 2
    // requests leaves 3 to play.
    return {.requests = static_cast<int>(requests),
            .toPlay = data::challengeBadge(partite, me->id) - static_cast<int>(requests)};
}

}  // namespace scenes
