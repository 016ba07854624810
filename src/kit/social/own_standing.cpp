/*
 * Shows a rank and a points total side by side in a small box, laid out again whenever the figures
 * change.
 */
#include "kit/social/own_standing.hpp"

#include "kit/panel.hpp"
#include "kit/social/photo_card.hpp"

namespace kit {

OwnStanding::OwnStanding(Group& parent, int rank, int points)
    : FixedGroup(parent, kSize.width, kSize.height),
      back_(creaBackColor3(*this, kSize.width, kSize.height)),
      rank_(creaText(*this, "#" + std::to_string(rank), 22, kScoreGold)),
      points_(creaText(*this, pointsLabel(points), 16)) {
    layOut();
}

void OwnStanding::aggiorna(int rank, int points) {
    rank_.aggiornaText("#" + std::to_string(rank));
    points_.aggiornaText(pointsLabel(points));
    layOut();
}

void OwnStanding::layOut() {
    const float half = kSize.width / 2;
    for (TextObject* text : {&rank_, &points_}) {
        // Back to full size first, so a short text that follows a long one is not left small. Each
        // text then gets 45 of its half's 55.
        text->setScale(1);
        shrinkToWidth(*text, half - 10);
    }
    at(rank_, half / 2 + 2, kSize.height / 2);
    at(points_, half + half / 2 - 2, kSize.height / 2);
}

OwnStanding& creaMieiDati(Group& parent, int rank, int points) {
    return parent.add<OwnStanding>(rank, points);
}

}  // namespace kit
