/*
 * Draws a bar whose arrow stands as far along the line as the total is towards its target, with
 * numbers under the line's start, its end and the arrow. LineGeometry derives the line from the
 * bar's width at each use, so its measures are not stored. The constructor and raiseTarget both
 * finish with setCurrent, once the target it divides by is set. The finish marker is a separate
 * row of three pictures.
 */
#include "kit/arcade/finish_line.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace kit {
namespace {

constexpr float kNumberScale = 0.5F;
constexpr float kArrowWidth = 16;
constexpr float kArrowHeight = 30;
/// The arrow's centre lies this far below the line's middle.
constexpr float kArrowDrop = 10;
constexpr float kGapUnderArrow = 2;
constexpr float kGapBesideArrow = 2;

/// The finish line: 5/6 of the screen, a twenty-first of that thick, from W/12.
struct LineGeometry {
    float start;
    float length;
    float thickness;

    // The thickness is worked out from the length, so it must stay declared after it. A width of
    // 480 gives a start of 40, a length of 400 and a thickness of about 19.
    explicit LineGeometry(float screenWidth)
        : start(screenWidth / 12), length(screenWidth * 5 / 6), thickness(length / 21) {}

    float top() const { return thickness / 4; }
    float middle() const { return top() + thickness / 2; }
    float bottom() const { return top() + thickness; }
};

float halfScaledHeight(const Node& number) {
    return number.height() * kNumberScale / 2;
}

}  // namespace

// The end number is made from the parameter, since target_ is declared after fineGT and has no
// value yet at that point.
FinishLineBar::FinishLineBar(Group& parent, std::int64_t current, std::int64_t target)
    : Gruppo(parent),
      background(
          at(createImage(*this, "ambience/border_linea_arrivo.png", _W, _W / 8), _W / 2, _W / 16)),
      background2(hidden(at(createImage(*this, "ambience/border_linea_arrivo2.png", _W, _W / 8),
                            _W / 2, _W / 16))),
      lineaGoalTipe(createImage(*this, "ambience/linea_arrivo.png", LineGeometry(_W).length,
                                LineGeometry(_W).thickness)),
      freccia(createImage(*this, "ambience/freccia_pos.png", kArrowWidth, kArrowHeight)),
      inizioGT(numberUnderLine(0, LineGeometry(_W).start)),
      fineGT(numberUnderLine(target, LineGeometry(_W).start + LineGeometry(_W).length)),
      current_(current),
      target_(target) {
    const LineGeometry line(_W);
    lineaGoalTipe.setTopLeft(line.start, line.top());
    setCurrent(current);
}

NumberImage& FinishLineBar::numberUnderLine(std::int64_t number, float x) {
    auto& image = createPuntiImage2(*this, number, 1, false);
    image.setScale(kNumberScale);
    image.setPosition(x, LineGeometry(_W).bottom() + halfScaledHeight(image));
    return image;
}

void FinishLineBar::setCurrent(std::int64_t current) {
    current_ = current;
    const LineGeometry line(_W);
    // The clamp keeps the arrow on the line when the total is past the target, though its number
    // still shows the full total. On a bar 480 wide, 250 of 1000 puts the arrow at 40 + 400 * 0.25
    // = 140.
    const float fraction =
        target_ > 0
            ? std::clamp(static_cast<float>(current) / static_cast<float>(target_), 0.0F, 1.0F)
            : 0;
    freccia.setPosition(line.start + line.length * fraction, line.middle() + kArrowDrop);

    if (currentGT) currentGT->remove();
    auto& number = createPuntiImage2(*this, current, 1, false);
    number.setScale(kNumberScale);
    number.setPosition(freccia.x(),
                       freccia.y() + kArrowHeight / 2 + kGapUnderArrow + halfScaledHeight(number));
    currentGT = number;
    // This must follow the arrow's move, as clearEnd reads the arrow's position.
    clearEnd(inizioGT, line.start);
    if (fineGT) clearEnd(*fineGT, line.start + line.length);
}

void FinishLineBar::clearEnd(NumberImage& number, float end) const {
    const float half = number.width() * kNumberScale / 2;
    // A single 0 is 8 wide once scaled, so its clearance is 8 + 2 + 4 = 14: with the line's start
    // at 40 and the arrow at 45, the 0 moves to 31.
    const float clearance = kArrowWidth / 2 + kGapBesideArrow + half;
    // To the arrow's left: off the line's start, where a single 0 has room, or back along the
    // line from its end, as the frame leaves no room beyond.
    const bool under = std::abs(freccia.x() - end) < clearance;
    number.setX(under ? freccia.x() - clearance : end);
}

void FinishLineBar::raiseTarget(std::int64_t target) {
    target_ = target;
    if (fineGT) fineGT->remove();
    const LineGeometry line(_W);
    fineGT = numberUnderLine(target, line.start + line.length);
    tween(background2)
        .to({.alpha = 1}, 200ms)
        .to({.alpha = 0.2F}, 200ms)
        .to({.alpha = 0.8F}, 200ms)
        .to({.alpha = 0}, 200ms);
    // Measures the same total against the new target, which moves the arrow back.
    setCurrent(current_);
}

FinishLineBar& creaGruppoAnimGoals(Group& parent, std::int64_t current, std::int64_t target) {
    return parent.add<FinishLineBar>(current, target);
}

// The two strokes cover 0 to 36 and 36 to 72, and the tip, centred at 72, runs from 62 to 82.
FinishMarker::FinishMarker(Group& parent, int style)
    : Gruppo(parent),
      line1(at(createImage(*this, fmt::format("ambience/line_{}.png", style), 36, 20), 18, 8)),
      line2(at(createImage(*this, fmt::format("ambience/line_{}.png", style), 36, 20), 54, 8)),
      line3(
          at(createImage(*this, fmt::format("ambience/line_{}_fine.png", style), 20, 20), 72, 8)) {}

FinishMarker& creaLineaFine(Group& parent, int /*index*/, int style) {
    return parent.add<FinishMarker>(style);
}

}  // namespace kit
