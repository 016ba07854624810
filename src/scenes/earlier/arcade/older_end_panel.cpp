/*
 * Builds the older arcade's end panel in its closed state, its pieces transparent, shrunk or
 * waiting away from their places, for its owner to animate through the public members. The
 * constructor lays the text out from the top down, each line measured from the one above, so a
 * change to one label moves those below it. Everything is placed in plain screen coordinates
 * first; the whole group is then scaled about the screen's centre by at, which pulse uses too.
 */
#include "scenes/earlier/arcade/older_end_panel.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/unlock_screens.hpp"

namespace scenes {
namespace {

using namespace kit;

// Half of the 440 wide column shared by the labels, the bars and the separator.
constexpr float kLeftEdgeFromCentre = 220;

Text& line(Group& panel, const std::string& words, float size, Color colour = kBlack) {
    Text& text = panel.add<Text>(words, TextStyle{{"myCooper", size}}, colour);
    text.setAlpha(0);
    return text;
}

/// Its left edge at `left`, its top at `top`.
Text& placed(Text& text, float left, float top) {
    // Nodes are placed by their centre, hence the halves: a text 100 wide with its left edge at
    // 180 has its centre at 230.
    text.setPosition(left + text.width() / 2, top + text.height() / 2);
    return text;
}

float bottomOf(const Node& node) {
    return node.y() + node.height() / 2;
}

TotalGoalsBar& bar(Group& panel, long long total, long long mark) {
    TotalGoalsBar& made = creaGruppoTotalGoals(panel, total, mark);
    made.setAlpha(0);
    return made;
}

/// The buttons stand beside the title, between the blue panel's top band and the white panel,
/// a strip 43 high: at 70 they rode the band.
constexpr float kButtonSide = 40;
// With a side of 40 the buttons span from 91 to 131 above the centre.
constexpr float kButtonsAboveCentre = 111;

Destination button(Group& panel, std::string_view file, Vec2 waiting, Vec2 dest) {
    Image& made = at(createImage(panel, file, kButtonSide, kButtonSide), waiting.x, waiting.y);
    return {made, dest};
}

}  // namespace

// The initialisers run in the order the header declares the members, so reordering them there
// changes the order in which the pieces join the group.
OlderEndPanel::OlderEndPanel(Group& parent, const Figures& figures)
    : Group(parent),
      background(fullScreen(*this, "ambience/white.png", 0)),
      background_blue(creaBackColor2(*this, 70, 85)),
      background_w(creaBackColor(*this, 460, 70)),
      goals_label(line(*this, "Goals: 0", 32)),
      rec_label(line(*this, "Record: " + std::to_string(figures.record), 24)),
      sep(add<Rect>(440, 2, rgb(120, 120, 120, 120))),
      title_tot_goals(line(*this, "Total goals: ", 22, rgb(0, 0, 0, 140))),
      text_lev_goals(line(*this, "Arcade: ", 24)),
      text_tot_goals(line(*this, "Game: ", 24)),
      bar_tot_goals(bar(*this, figures.overall, figures.overallMark)),
      bar_lev_goals(bar(*this, figures.mode, figures.modeMark)),
      rec_ok({createImage(*this, "ambience/record_ok.png", 140, 70), {}}),
      title(creaText(*this, "Arcade Level", 24, kWhite)),
      menu(button(*this, "tasto_menu.png", {-70, -70}, {})),
      retry(button(*this, "tasto_retry.png", {}, {})),
      fit_(std::min(1.0F, runtime().screen().width / 540)) {
    const auto [W, H] = runtime().screen();
    const float left = W / 2 - kLeftEdgeFromCentre;
    background_blue.setPosition(W / 2, H / 2);
    background_blue.setXScale(0.1F);
    background_w.setPosition(W / 2, H / 2 + 20);
    background_w.setAlpha(0);
    background_w.setYScale(0.1F);
    placed(goals_label, left, H / 2 - 85);
    placed(rec_label, left, bottomOf(goals_label) + 10);
    sep.setPosition(W / 2, bottomOf(rec_label) + 20);
    sep.setAlpha(0);
    title_tot_goals.setPosition(W / 2, sep.y() + 20);
    placed(text_lev_goals, left, bottomOf(title_tot_goals) + 10);
    placed(text_tot_goals, left, bottomOf(text_lev_goals) + 10);
    const float right = W / 2 + kLeftEdgeFromCentre;
    bar_tot_goals.setPosition(right - bar_tot_goals.width() / 2, text_tot_goals.y());
    bar_lev_goals.setPosition(right - bar_lev_goals.width() / 2, text_lev_goals.y());

    rec_ok.dest = {W / 2 + 130, goals_label.y() + goals_label.height()};
    rec_ok.node.setRotation(20);
    rec_ok.node.setScale(2);
    rec_ok.node.setAlpha(0);
    // The stamp waits up and to the right of its place, at double size, ready to come down onto
    // it.
    rec_ok.node.setPosition(rec_ok.dest + Vec2{150, -150});
    title.setPosition(W / 2, H / 2);
    title.setAlpha(0);
    menu.dest = {W / 2 + 110, H / 2 - kButtonsAboveCentre};
    retry.node.setPosition(W + 70, -70);
    retry.dest = {W / 2 + 200, H / 2 - kButtonsAboveCentre};
    // The group is transparent as well as its pieces, so both have to be raised before a label
    // shows.
    setAlpha(0);
    const engine::Pose fitted = at(fit_);
    setPosition(*fitted.x, *fitted.y);
    setScale(fit_);
}

// Moving the origin by centre * (1 - scale) keeps the screen's centre fixed. On a screen 432 wide
// fit_ is 0.8 and x is 216 * 0.2 = 43.2, so the centre stays at 43.2 + 216 * 0.8 = 216.
engine::Pose OlderEndPanel::at(float scale) const {
    const Vec2 centre = Vec2{runtime().screen().width, runtime().screen().height} / 2;
    const Vec2 place = centre * (1 - scale);
    return {.x = place.x, .y = place.y, .scale = scale};
}

engine::Tween OlderEndPanel::pulse(engine::Millis after) {
    return tween(*this).wait(after).to(at(0.9F * fit_), 30ms).to(at(fit_), 30ms);
}

void OlderEndPanel::setGoals(int goals) {
    // The left edge has to be taken before the string changes the width: a label at 200 grown from
    // 100 to 120 wide moves to 210.
    const float left = goals_label.x() - goals_label.width() / 2;
    goals_label.setString("Goals: " + std::to_string(goals));
    goals_label.setX(left + goals_label.width() / 2);
}

std::vector<engine::Node*> OlderEndPanel::contents() {
    // The title, the stamp and the two buttons are left out, so the caller has to bring those in
    // separately.
    return {&goals_label,   &rec_label,      &sep,          &title_tot_goals, &text_tot_goals,
            &bar_tot_goals, &text_lev_goals, &bar_lev_goals};
}

}  // namespace scenes
