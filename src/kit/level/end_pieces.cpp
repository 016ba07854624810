/*
 * Provides the parts of the end-of-level panel: objective rows, labelled figures and the counter
 * of balls won. A row stacks its reward figure and its full star on one spot and shows one of them
 * by opacity, until animateStella() trades the figure for the star. The counter does no adding
 * itself: its owner changes ss, then calls aggiornaText() to show it.
 */
#include "kit/level/end_pieces.hpp"

#include <fmt/core.h>

#include "kit/objective_row.hpp"

namespace kit {
namespace {

constexpr Size kRow{294, 40};
constexpr Vec2 kStar{269, 20};

}  // namespace

ResultRow::ResultRow(Group& parent, const data::Objective& objective, std::int64_t reached,
                     bool metBefore, std::string_view words)
    : FixedGroup(parent, kRow.width, kRow.height) {
    const Image& icon = at(createImage(*this, objectiveIcon(objective.type), 40, 40), 25, kStar.y);
    TextObject& tx = creaText(
        *this, words.empty() ? fmt::format("{}/{}", reached, objective.target) : std::string(words),
        16);
    if (tx.width() > kRow.width - 110) tx.setScale((kRow.width - 100) / tx.width());
    // Reads the icon's box, so the icon must be placed first: centred at 25 and 40 wide, it ends
    // at 45 and the text starts at 50.
    at(tx, 0, kStar.y).setLeft(icon.box().right + 5);

    at(createImage(*this, "stella_vuota_ob.png", 30, 30), kStar.x, kStar.y).setAlpha(0.5F);
    tx3_ = &at(creaText(*this, std::to_string(objective.reward), 16), kStar.x, kStar.y);
    tx3_->setAlpha(metBefore ? 0 : 1);
    st_p_ = &at(createImage(*this, "stella_piena_ob.png", 40, 40), kStar.x, kStar.y);
    st_p_->setAlpha(metBefore ? 1 : 0);
}

Tween ResultRow::animateStella(float offset, float counterY) {
    // The place is converted while the figure is still the row's child; once it is inserted in the
    // parent, the same numbers would mean another spot.
    tx3_->setPosition(parent()->toLocal(toScreen(tx3_->position())));
    parent()->insert(*tx3_);
    // The figure is removed when it lands, so a row can be animated only once.
    tween(*tx3_)
        .to({.x = tx3_->x() - 40}, 200ms, outQuad)
        .to({.y = counterY}, 200ms, inQuad)
        .thenRemove();
    // For a star 40 high, an offset of -1 swings it to y -20 and 1 to y 60, before it settles at
    // 20. Both steps last as long as the figure's flight.
    return tween(*st_p_)
        .to({.y = kStar.y + offset * st_p_->height(), .scale = 2, .alpha = 1}, 200ms, outQuad)
        .to({.y = kStar.y, .scale = 1}, 200ms, inQuad);
}

SoldiInfo::SoldiInfo(Group& parent)
    : FixedGroup(parent, 292, 30),
      ball_(at(createImage(*this, "palla_oro.png", 30, 30), 272, 15)),
      text_(creaText(*this, "0 x", 20)) {
    // Anchored by its right edge, the text grows leftwards with more digits and never runs under
    // the ball.
    text_.setAnchor(1, 0.5F);
    text_.setPosition(ball_.box().left, ball_.y());
}

void SoldiInfo::aggiornaText() {
    text_.aggiornaText(fmt::format("{} x", ss));
    // Starts 50 to the left and transparent, and ends where the text already stands.
    tween(text_).from({.x = text_.x() - 50, .alpha = 0}, 200ms, outExpo);
    tween(ball_)
        .to({.rotation = 30}, 50ms, outExpo)
        .to({.rotation = -30}, 100ms, inExpo)
        .to({.rotation = 0}, 50ms, outExpo);
}

ResultRow& creaObiettivo(Group& parent, const data::Objective& objective, std::int64_t reached,
                         bool metBefore, std::string_view words) {
    return parent.add<ResultRow>(objective, reached, metBefore, words);
}

Gruppo& creaInfoPunt(Group& parent, const std::string& label, std::int64_t value) {
    constexpr Size kCell{96, 40};
    auto& cell = parent.add<FixedGroup>(kCell.width, kCell.height);
    creaRect(cell, kCell.width, kCell.height).setStroke(1, app_color);
    // Long labels shrink to leave 5 free on each side; the figure below may take the cell's full
    // width.
    shrinkToWidth(at(creaText(cell, label, 16), kCell.width / 2, 11), kCell.width - 10);
    shrinkToWidth(at(creaText(cell, std::to_string(value), 18), kCell.width / 2, 25), kCell.width);
    return cell;
}

SoldiInfo& creaSoldiInfo(Group& parent) {
    return parent.add<SoldiInfo>();
}

}  // namespace kit
