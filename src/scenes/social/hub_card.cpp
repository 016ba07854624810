/*
 * Builds the card that explains the two tabs, unless the database has it down as done. A second
 * copy of the menu goes into a band as tall as the tabs, and two arrows with texts point at it,
 * all placed from the box where the real menu rests.
 */
#include "scenes/social/hub_card.hpp"

#include "kit/social/tournament_menu.hpp"
#include "kit/tutorial.hpp"

namespace scenes {

using namespace kit;

void queueHubCard(Scene& scene, const Box& menu) {
    constexpr int kCard = 14;
    const data::Database& db = scene.game.db;
    if (db.tutorialDone(kCard)) return;
    const data::TestiSpiegazioni texts = db.get_testi_spiegazioni(scene.language);
    TutorialOverlay& card = scene.creaNewSpiegazione(kCard);

    auto& band = card.copies.add<Container>(menu.width(), TabbedPanel::kTabBand);
    band.setTopLeft(menu.left, menu.top);
    // Half the band's size is taken off on both sides, so that the copy's top left corner meets
    // the band's.
    creaMenuSp(band, {menu.width(), menu.height()}, db.get_testi_vari(scene.language))
        .setTopLeft(-band.width() / 2, -band.height() / 2);

    Image& curved = createImage(card.sp, "freccia_sp_90.png", 40, 41);
    curved.setRotation(90);
    curved.setYScale(-1);
    curved.setRight(menu.left);
    curved.setTop(30);
    const Box toGames = curved.box();
    Text& games = card.write(texts.partite, 18, toGames.left - 10);
    games.setTopLeft(toGames.centre().x - games.width(), toGames.bottom);

    Image& straight = createImage(card.sp, "freccia_sp.png", 70, 10);
    straight.setRotation(270);
    // The middle of the menu's right half: for a menu from 100 to 300 that is 200 + 50 = 250.
    at(straight, menu.centre().x + menu.width() / 4, 0).setTop(60);
    Text& friends = card.write(texts.amici_gioca, 18, scene._W - 80);
    friends.setTopLeft(scene._W - 5 - friends.width(), straight.box().bottom);

    card.addTapHint(TutorialOverlay::Edge::Bottom);
    scene.after(350ms, [&scene] { scene.controlloSpiegazioni(); });
}

}  // namespace scenes
