/*
 * Builds two kinds of player card, a wide table row and a small box, and rewrites their texts when
 * new figures come in. Both keep pointers to the texts that change and leave the picture to
 * `PhotoCard`. A row's columns are placed from one another's measured widths, so they must be laid
 * out again after a text changes. The sample row goes through the same layout as the real ones.
 */
#include "kit/social/standings_cards.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kRowHeight = 50;
constexpr float kRowPhoto = 40;
constexpr Color kShade = kBlack.withAlpha(0.4F);

// On a screen 480 wide a row is 360 and its dark bar 260.
float rowWidth(const Group& parent) {
    return parent.runtime().screen().width - 120;
}

/// The dark bar along the top of a standings row, under the name.
float barWidth(float rowWidth) {
    return rowWidth - 100;
}

std::string recordLine(const data::User& user) {
    return fmt::format("G: {}   -   W: {}   -   N: {}   -   L: {}", user.g, user.v, user.n, user.p);
}

std::string dottedPoints(const data::User& user) {
    return pointsLabel(user.punti) + ".";
}

}  // namespace

// Works inwards from both ends: position and icon from the left, points from the right, then name
// and record share what remains. In a row of 360 with a position 20 wide and points 80 wide, the
// icon covers 40 to 80 and the points start at 265. The name then gets 255 - 90 = 165, held back
// by the bar, and the record 260 - 90 = 170.
void StandingsRow::Columns::layOut(float rowWidth) const {
    at(*pos, 0, kRowHeight / 2).setLeft(15);
    icon->setTopLeft(pos->box().right + 5, 5);
    // Shrunk before it is placed, because the name and record are measured from its left edge.
    shrinkToWidth(*punti, 80);
    at(*punti, 0, kRowHeight / 2).setRight(rowWidth - 15);

    const float left = icon->box().right + 10;
    const float end = punti->box().left - 5;
    // The name stays on its dark bar.
    shrinkToWidth(*name, std::min(end, barWidth(rowWidth) - 5) - left);
    shrinkToWidth(*record, end - left);
    // Left edges are set last, since shrinking changes the widths.
    for (TextObject* line : {name, record}) line->setLeft(left);
    name->setTop(5);
    record->setBottom(kRowHeight - 10);
}

StandingsRow::StandingsRow(Group& parent, const game::Game& game, const data::User& user,
                           int position, bool own)
    : PhotoCard(parent, game, {rowWidth(parent), kRowHeight}, user) {
    const Color color = own ? kScoreGold : kWhite;
    // The rectangles are added before the texts and the photo so that they lie behind them.
    creaRect(*this, width(), kRowHeight);
    creaRect(*this, barWidth(width()), 20, kShade);
    creaRect(*this, width(), 1, kShade);
    columns_ = {.pos = &creaText(*this, std::to_string(position), 24, color),
                .icon = &addPhoto({{}, kRowPhoto, true, own ? "profile" : ""}),
                .name = &creaText(*this, displayName(user.name), 14, color),
                .record = &creaText(*this, recordLine(user), 12),
                .punti = &creaText(*this, dottedPoints(user), 20, color)};
    columns_.layOut(width());
}

// Name and colour are not rewritten here, so the user passed must be the one the row was built
// for.
void StandingsRow::aggiorna(const data::User& user, int position) {
    columns_.pos->aggiornaText(std::to_string(position));
    columns_.record->aggiornaText(recordLine(user));
    columns_.punti->aggiornaText(dottedPoints(user));
    // A position going from 9 to 10 is wider and pushes the icon, name and record along.
    columns_.layOut(width());
    showPlayer(user);
}

NeighbourBox::NeighbourBox(Group& parent, const game::Game& game, const data::User& user,
                           int position)
    : PhotoCard(parent, game, {100, 80}, user) {
    creaRect(*this, width(), height(), kShade).setCornerRadius(5);
    addPhoto({{25, 30}, 60, true});
    pos_ = &at(creaText(*this, std::to_string(position), 20), 75, 20);
    // Hangs from the number's measured bottom, so it follows that text's height.
    at(creaText(*this, "POS", 12), 75, 0).setTop(pos_->box().bottom);
    punti_ = &at(creaText(*this, dottedPoints(user), 12), width() / 2, 0);
    punti_->setBottom(height() - 5);
}

void NeighbourBox::aggiorna(const data::User& user, int position) {
    // The picture changes only when another player takes this place; new figures for the same one
    // leave it alone.
    if (user.id != id()) showPlayer(user, outQuad);
    pos_->aggiornaText(std::to_string(position));
    punti_->aggiornaText(dottedPoints(user));
    // Both texts fade in again at every update, even when they read the same.
    for (TextObject* text : {pos_, punti_}) tween(hidden(*text)).to({.alpha = 1}, 300ms, outQuad);
}

StandingsRow& creaGruppoBuy(Group& parent, const game::Game& game, const data::User& user,
                            int position, const std::string& me) {
    // Whether the row is the player's own is settled once, when it is created.
    return parent.add<StandingsRow>(game, user, position, user.id == me);
}

Gruppo& creaGruppoBuy2(Group& parent, const std::string& label) {
    Gruppo& row = creaGruppo(parent);
    creaBackColor2(row, rowWidth(parent), kRowHeight);
    Image& icon = createImage(row, "profile.png", kRowPhoto, kRowPhoto);
    maskPhoto(icon);
    // A temporary is enough, because the layout uses the pointers only during the call and the
    // nodes belong to the row.
    StandingsRow::Columns{&creaText(row, label, 24), &icon, &creaText(row, "ciao", 12),
                          &creaText(row, "12-1-21-21-2", 10), &creaText(row, "12", 20)}
        .layOut(rowWidth(parent));
    return row;
}

NeighbourBox& creaPrimaEDopo(Group& parent, const game::Game& game, const data::User& user,
                             int position) {
    return parent.add<NeighbourBox>(game, user, position);
}

}  // namespace kit
