/*
 * Keeps labelled numbers and a progress bar up to date on screen. ScoreGroup stacks lines in the
 * order they are added and remembers the figure and label of each, so a setter can find its line
 * and rebuild the wording. The creator functions differ in which lines they chain. TotalGoalsBar
 * slides a picture behind a fixed mask to show a share.
 */
#include "kit/level/score_group.hpp"

#include <fmt/core.h>

#include "kit/level/fixed_group.hpp"

namespace kit {
namespace {

using Figure = ScoreGroup::Figure;

constexpr float kMargin = 5;

std::string wording(const std::string& label, std::int64_t number) {
    return fmt::format("{}: {}", label, number);
}

void alignLeft(TextObject& words) {
    // Text is placed by its centre, so text 100 wide goes to x 55. A change of wording changes the
    // width, so this must follow each one.
    words.setX(words.text.width() / 2 + kMargin);
}

}  // namespace

ScoreGroup& ScoreGroup::addLine(Figure figure, const std::string& label, std::int64_t number) {
    TextObject& words = creaTextGoal(*this, wording(label, number), lines_.empty() ? 28 : 18);
    alignLeft(words);
    if (lines_.empty()) {
        words.setY(words.text.height() / 2 + kMargin);
    } else {
        const TextObject& above = lines_.back().words;
        words.setY(above.y() + above.text.height() / 2 + words.text.height() / 3);
    }
    lines_.push_back({figure, label, words});
    return *this;
}

void ScoreGroup::set(Figure figure, std::int64_t number) {
    const auto line = std::ranges::find(lines_, figure, &Line::figure);
    if (line == lines_.end()) return;
    line->words.aggiornaText(wording(line->label, number));
    alignLeft(line->words);
}

ScoreGroup& creaGruppoPuntiBest(Group& parent, std::int64_t points, std::int64_t best,
                                std::int64_t record, const data::TestiLivelli& labels) {
    return creaGruppoPuntiSfida(parent, points, labels)
        .addLine(Figure::Record, labels.rec, record)
        .addLine(Figure::Best, labels.shot, best);
}

ScoreGroup& creaGruppoPuntiSfida(Group& parent, std::int64_t points,
                                 const data::TestiLivelli& labels) {
    return parent.add<ScoreGroup>().addLine(Figure::Points, labels.points, points);
}

ScoreGroup& creaGruppoPunti(Group& parent, std::int64_t points, std::int64_t goals,
                            std::int64_t record) {
    return parent.add<ScoreGroup>()
        .addLine(Figure::Points, "Points", points)
        .addLine(Figure::Goals, "Goals", goals)
        .addLine(Figure::Record, "Record", record);
}

namespace {

constexpr Size kBar{336, 25};
constexpr Vec2 kBarCentre{kBar.width / 2, kBar.height / 2};

Image& barFill(Group& bar) {
    createImage(bar, "barra_vuota.png", kBar.width, kBar.height).setPosition(kBarCentre);
    auto& fill = bar.add<Group>();
    fill.setMask("barra_piena_mask.png", 1, kBarCentre);
    return at(createImage(fill, "barra_piena.png", 348, kBar.height), kBarCentre.x, kBarCentre.y);
}

}  // namespace

TotalGoalsBar::TotalGoalsBar(Group& parent, long long current, long long total)
    : FixedGroup(parent, kBar.width, kBar.height),
      p(barFill(*this)),
      t(creaText(*this, std::to_string(current), 22, {0, 0, 1})) {
    set(current, total);
}

void TotalGoalsBar::set(long long current, long long total) {
    // A total of 0 gives a share of 0 rather than a division, and a count above the total stops at
    // 1.
    const float share =
        total > 0 ? std::min(1.0F, static_cast<float>(current) / static_cast<float>(total)) : 0;
    // The fill keeps its width and moves left by the missing share, and the mask cuts off what
    // leaves the bar: 25 of 100 gives 168 - 0.75 * 336 = -84.
    p.setX(kBarCentre.x - (1 - share) * kBar.width);
    t.aggiornaText(std::to_string(current));
    t.setPosition(kBarCentre);
}

TotalGoalsBar& creaGruppoTotalGoals(Group& parent, long long current, long long total) {
    return parent.add<TotalGoalsBar>(current, total);
}

}  // namespace kit
