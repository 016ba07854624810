/*
 * Keeps one card for each social id and moves it to the slot of its rank whenever a ranking
 * arrives. Known players have their card updated in place, new ones get a card that joins from
 * beyond the end, and the content is then resized to the length of the ranking.
 */
#include "kit/social/ranking_strip.hpp"

#include "kit/social/profile_popup.hpp"

namespace kit {
namespace {

constexpr float kSlotWidth = PodiumCard::kSize.width + 10;

// Positions count from 1, so the third card is centred 2.5 slots from the start.
float slotCentre(int position) {
    return kSlotWidth * (static_cast<float>(position) - 0.5F);
}

}  // namespace

RankingStrip::RankingStrip(Group& parent, Scene& scene)
    : Slider(parent, scene, Axis::Horizontal, scene._W - 20, kHeight),
      scene_(scene),
      extent_(creaRect(sl, width(), kHeight)),
      text_(at(creaText(sl, "No Data at the moment", 20), width() / 2, kHeight / 2)) {
    back.setFill(kClear);
    createImage(*this, "back_classifica.png", width(), kHeight);
    fInsert();
    const float edge = width() / 2 - 4;
    at(createImage(*this, "ombra.png", 6, kHeight - 2), -edge, 0);
    at(createImage(*this, "ombra.png", 6, kHeight - 2), edge, 0).setRotation(180);
}

void RankingStrip::show(std::span<const data::User> ranking) {
    // Read before the loop, which fills the table.
    const bool first = table_.empty();
    text_.setAlpha(0);
    int position = 0;
    for (const data::User& user : ranking) {
        ++position;
        // Taken before the lookup below, which itself adds an entry for a new player. With 5 cards
        // known, a newcomer ranked third starts at slot 7 and slides to slot 3.
        const int spareSlot = static_cast<int>(table_.size()) + 2;
        PodiumCard*& card = table_[user.id];
        if (card) {
            card->aggiorna(user, position);
        } else {
            card = &addCard(user, position, first ? position : spareSlot);
        }
        const float x = slotCentre(position);
        // On the first showing the cards are created in their places, so none of them moves.
        if (card->x() != x) tween(*card).to({.x = x}, 300ms, inExpo);
    }
    extent_.aggiorna(kSlotWidth * static_cast<float>(position), kHeight);
}

PodiumCard& RankingStrip::addCard(const data::User& user, int position, int slot) {
    PodiumCard& card = creaProfiliPodio(sl, scene_.game, user, position);
    card.setPosition(slotCentre(slot), kHeight / 2);
    addRow(card, {.entry = RowPress::Entry::StopsList,
                  .threshold = std::sqrt(40.0F),
                  .show = [&card](bool held) { tween(card).to({.scale = held ? 1.1F : 1}, 100ms); },
                  .onTap = [this, &card] { openProfile(scene_, card.id()); }});
    return card;
}

}  // namespace kit
