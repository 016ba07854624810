/*
 * Sets out the mode buttons with their badge and login cover, and uses the same layout again for
 * the card that explains them. `queueModeCard` builds a second set inside the card, then places
 * arrows and words by the boxes of those copies. It does nothing once the card is marked as done.
 */
#include "scenes/menus/mode_choice.hpp"

#include <limits>

#include "kit/tutorial.hpp"

namespace scenes {

using namespace kit;

ModeButtons::ModeButtons(Group& parent, const data::TestiMenu& texts, int challenges)
    : level_arcade(creaTastoLivelli(parent, texts.arcade)),
      level_tournament(creaTastoLivelli2(parent, texts.facebook)),
      noti(creaNotificaGrande(parent, challenges)),
      copri_tournament(creaTastoLivelli3(parent, texts.login)) {
    const auto [width, height] = parent.runtime().screen();
    // On a 480 by 320 screen the two buttons are centred at (120, 160) and (360, 160).
    level_arcade.setPosition(width / 4, height / 2);
    const Box tournament = at(level_tournament, width - width / 4, height / 2).box();
    noti.setPosition(tournament.right - 10, tournament.top);
    // Lower than the button by a fifth of its height: 20 for a height of 100.
    copri_tournament.setPosition(level_tournament.x(), height / 2 + tournament.height() / 5);
}

/// Shrunk rather than wrapped, so that the arrow's end meets the words.
Text& oneLine(TutorialOverlay& card, const std::string& words, float room) {
    // The huge width rules out wrapping; the next line then fits the text to `room`.
    Text& text = card.write(words, 18, std::numeric_limits<float>::max());
    shrinkToWidth(text, room);
    return text;
}

void queueModeCard(Scene& scene) {
    constexpr int kCard = 1;
    const data::Database& db = scene.game.db;
    if (db.tutorialDone(kCard)) return;
    const data::TestiSpiegazioni texts = db.get_testi_spiegazioni(scene.language);
    TutorialOverlay& card = scene.creaNewSpiegazione(kCard);
    // The struct goes away with this function, but the nodes it made stay in `card.copies`. The
    // badge gets 0 challenges.
    const ModeButtons copies(card.copies, db.menuTexts(scene.language), 0);

    Image& above = createImage(card.sp, "freccia_sp_90.png", 40, 41);
    above.setLeft(copies.level_arcade.x());
    above.setBottom(copies.level_arcade.box().top);
    const Box up = above.box();
    // With `_W` at 480 and the arrow ending at 160, the words get 310, which leaves 10 free at the
    // screen's edge.
    Text& offline = oneLine(card, texts.arcade_button, scene._W - 10 - up.right);
    at(offline, 0, up.top).setLeft(up.right);

    Image& below = createImage(card.sp, "freccia_sp_90.png", 40, 41);
    // The same arrow turned half round, for a button explained from below, with its words running
    // to the left.
    below.setRotation(180);
    below.setRight(copies.level_tournament.x());
    below.setTop(copies.level_tournament.box().bottom);
    const Box down = below.box();
    at(oneLine(card, texts.login_face, down.left - 10), 0, down.bottom).setRight(down.left);

    card.addTapHint(TutorialOverlay::Edge::Bottom);
    // As long as `Track::slideIn` takes, 300 ms and 50 ms.
    scene.after(350ms, [&scene] { scene.controlloSpiegazioni(); });
}

}  // namespace scenes
