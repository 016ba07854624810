/*
 * Builds a pill from two fixed ends and a middle piece that stretches with the number's width.
 * Construction and updates share one layout step, which hides the middle for a short number and
 * closes the right end up to the left one. The first layout takes its limits from the look, later
 * ones use fixed values.
 */
#include "kit/counter_badge.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

Image& piece(Group& badge, std::string_view name, const CounterBadge::Look& look) {
    const auto file = fmt::format("{}_not{}.png", name, look.suffix);
    return at(createImage(badge, file, look.height / 2, look.height), look.height / 4,
              look.height / 2);
}

}  // namespace

CounterBadge::CounterBadge(Group& parent, const Look& look, int count)
    : Gruppo(parent),
      left_(piece(*this, "left", look)),
      mid_(piece(*this, "mid", look)),
      right_(piece(*this, "right", look)),
      text_(creaText(*this, std::to_string(count), look.textSize)) {
    const float textHeight = text_.text.height();
    if (textHeight > look.tallestText) text_.setScale(look.textSize / textHeight);
    text_.setY(look.height * 5 / 12);
    layOut(look.firstThreshold, look.firstOverlap);
    if (count == 0) setAlpha(0);
}

void CounterBadge::aggiorna(int count) {
    // Read before the new text is laid out, since the tween moves the badge left by the width
    // gained.
    const float oldWidth = width();
    text_.aggiornaText(std::to_string(count));
    layOut(20, 0);
    tween(*this).to({.x = x() - (width() - oldWidth), .alpha = count == 0 ? 0 : 1}, 200ms);
}

void CounterBadge::layOut(float threshold, float overlap) {
    const float textWidth = text_.text.width() * text_.xScale();
    // For a text 18 wide, the large badge's first layout gives 18 - 12 = 6; a later one, with
    // threshold 20, gives 0.
    const float middle = textWidth > threshold ? textWidth - overlap : 0;
    mid_.setAlpha(middle > 0 ? 1 : 0);
    mid_.setWidth(middle);
    mid_.setX(left_.width() + middle / 2);
    text_.setX(mid_.x());
    right_.setLeft(left_.width() + middle);
}

CounterBadge& creaNotificaGrande(Group& parent, int count) {
    return parent.add<CounterBadge>(CounterBadge::Look{"_grande", 24, 22, 20, 12, 12}, count);
}

CounterBadge& creaNotifica(Group& parent, int count) {
    return parent.add<CounterBadge>(CounterBadge::Look{"", 12, 10, 10, 20, 0}, count);
}

}  // namespace kit
