#include "scenes/earlier/social/buttons_card.hpp"

#include "kit/clearance.hpp"
#include "kit/tutorial.hpp"

namespace scenes {

using namespace kit;
using Button = ButtonMenu::Button;

namespace {

constexpr int kCard = 14;
constexpr float kTextSize = 18;
constexpr float kMargin = 10;

/// Copies a button of the menu where it will rest, and returns its box.
Box copyButton(TutorialOverlay& card, const Box& menu, Button which, const char* file) {
    const Vec2 centre = Vec2{menu.left, menu.top} + ButtonMenu::buttonCentre(which, menu.height());
    Image& copy = createImage(card.copies, file, ButtonMenu::kButton, ButtonMenu::kButton);
    copy.setPosition(centre.x, centre.y);
    return copy.box();
}

/// A text that ends where an arrow starts, centred on the height `y`.
Text& labelArrow(TutorialOverlay& card, const std::string& string, const Box& arrow, float y) {
    Text& text = card.write(string, kTextSize, arrow.left - 10);
    text.setRight(arrow.left);
    text.setY(text.y() + y - text.box().centre().y);
    return text;
}

}  // namespace

void queueButtonsCard(Scene& scene, const Box& menu, const Box& countdown) {
    const data::Database& db = scene.game.db;
    if (db.tutorialDone(kCard)) return;
    const data::TestiSpiegazioni texts = db.get_testi_spiegazioni(scene.language);
    TutorialOverlay& card = scene.creaNewSpiegazione(kCard);

    const Box invite = copyButton(card, menu, Button::Invita, "tasto_facebook.png");
    const Box challenge = copyButton(card, menu, Button::Sfida, "tasto_amici.png");
    const Box games = copyButton(card, menu, Button::Partite, "tasto_partite.png");
    const Box requests = copyButton(card, menu, Button::Richieste, "tasto_not.png");

    Image& toRequests = createImage(card.sp, "freccia_sp_corta.png", 40, 11);
    toRequests.setPosition(requests.left - 20, requests.centre().y);
    labelArrow(card, texts.richieste, toRequests.box(), toRequests.box().centre().y);

    Image& toGames = createImage(card.sp, "freccia_sp_90.png", 40, 41);
    toGames.setXScale(-1);
    toGames.setPosition(games.centre().x - 20, games.top - 20.5F);
    Text& gamesText = labelArrow(card, texts.partite, toGames.box(), toGames.box().top);
    // On a short screen it would reach up to the countdown.
    keepClear(gamesText, {1, 0.5F}, std::span(&countdown, 1));

    Image& toInvite = createImage(card.sp, "freccia_sp_90.png", 40, 41);
    toInvite.setRotation(180);
    toInvite.setPosition(invite.centre().x - 20, invite.bottom + 20.5F);
    Text& inviteText = labelArrow(card, texts.invita, toInvite.box(), toInvite.box().bottom);

    Image& toChallenge = createImage(card.sp, "freccia_sp.png", 70, 10);
    toChallenge.setRotation(90);
    toChallenge.setPosition(challenge.centre().x, challenge.top - 35);
    Text& challengeText = card.write(texts.amici_gioca, kTextSize, scene._W - 80 - kMargin);
    challengeText.setRight(scene._W - kMargin);
    challengeText.setBottom(toChallenge.box().top);

    // At the top the hint would lie on the countdown. The label that stands highest keeps its
    // foot on the arrow and its head on the screen; where the menu stands too high for that, it
    // goes right of the arrow.
    const Box hint = card.addTapHint(TutorialOverlay::Edge::Bottom).box();
    keepClear(inviteText, {1, 0.5F}, std::span(&hint, 1));
    const Box obstacles[] = {
        hint, {0, -scene._H, scene._W, 0}, {scene._W - kMargin, 0, 2 * scene._W, scene._H}};
    if (!keepClear(challengeText, {1, 1}, obstacles)) {
        const Box arrow = toChallenge.box();
        challengeText.setLeft(arrow.right + 5);
        challengeText.setY(challengeText.y() + arrow.centre().y - challengeText.box().centre().y);
        keepClear(challengeText, {0, 0.5F}, obstacles);
    }
    scene.after(350ms, [&scene] { scene.controlloSpiegazioni(); });
}

}  // namespace scenes
