/*
 * Builds the end screen and places its pieces by the screen's size. One Layout is made per panel
 * and passed through the constructor's initialisers, so bars, labels, band and stamps are measured
 * from the same figures. Everything is placed in screen coordinates, and then the whole group is
 * moved up by a screen's height. The score band replaces its number pictures for each new value,
 * and fitStamp measures the score drawn at that moment, so it has to be called after the last
 * setScore.
 */
#include "kit/arcade/count_up_panel.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/milestones.hpp"
#include "kit/arcade/unlock_screens.hpp"

namespace kit {
namespace {

constexpr float kBarXScale = 0.73F;
constexpr float kBarYScale = 0.8F;
constexpr float kScoreScale = 1.3F;
constexpr float kRecordScale = 0.7F;
/// Both buttons wait this far right of the screen's edge.
constexpr float kButtonsWait = 130;
/// The buttons' left edge lies this far from the screen's right edge.
constexpr float kButtonsReach = 30 + 25;

float bandWidth(float W) {
    return scoreBandWidth(W);
}

Image& placed(Group& parent, std::string_view file, Size size, Vec2 centre) {
    return at(createImage(parent, file, size.width, size.height), centre.x, centre.y);
}

// The button's centre starts 130 beyond the right edge and is bound for 30 inside it. Being 50
// wide, it then reaches 55 in from the edge, which is kButtonsReach: a change to the size or the
// inset needs the same change there.
Destination waiting(Group& parent, std::string_view file, float W, float y) {
    Image& button = placed(parent, file, {50, 50}, {W + kButtonsWait, y});
    return {button, {W - 30, y}};
}

}  // namespace

float scoreBandWidth(float screenWidth) {
    constexpr float kClear = 4;
    const float W = screenWidth;
    // The band starts at W / 40, so the second term ends it 4 short of the buttons. That term
    // decides below a width of 590: at 480 it gives 409 against 420, while at 800 the first term's
    // 700 is the smaller.
    return std::min(W - W / 8, W - kButtonsReach - kClear - W / 40);
}

float standingLabelLift(float labelHeight) {
    constexpr float kLettersEnd = 0.78F;
    constexpr float kClear = 2;
    // A label 39 high is lifted by 0.28 * 39 + 2 = 12.92.
    return (kLettersEnd - 0.5F) * labelHeight + kClear;
}

/// Where the pieces of the end screen stand on a screen of this size.
struct CountUpPanel::Layout {
    explicit Layout(Size screen) : W(screen.width), H(screen.height) {}

    float W;
    float H;
    /// The bars stand against the right edge, which leaves their labels room on the left.
    float barLeft() const { return W - 5 - W * kBarXScale; }
    // A bar is W / 8 high before scaling and W / 10 after. On a screen 480 wide the centres lie at
    // H - 35 and H - 86, which leaves 3 between two bars 48 high.
    float modeBarY() const { return H - 5 - W / 16; }
    float overallBarY() const { return H - 5 - 0.45F * W / 8 - 0.9F * W / 8; }
    Size band() const { return {bandWidth(W), H / 6}; }
    // The left edge lies at W / 40 and the bottom edge at H / 2 + 15, which is also the top of
    // back_count.
    Vec2 bandCentre() const { return {W / 40 + band().width / 2, H / 2 + 15 - band().height / 2}; }
};

namespace {

using Layout = CountUpPanel::Layout;

FinishLineBar& bar(Group& parent, const Layout& layout, std::int64_t total, float centreY) {
    FinishLineBar& made = creaGruppoAnimGoals(parent, total, tenfoldMilestone(total));
    made.setScale(kBarXScale, kBarYScale);
    made.setPosition(layout.barLeft() + layout.W * kBarXScale / 2, centreY);
    return made;
}

/// A bar's label, six tenths as high as the bar, in the middle of the room left of it.
Image& barLabel(Group& parent, const Layout& layout, std::string_view file, float ratio,
                float centreY) {
    const float height = 0.6F * layout.W / 8 * kBarYScale;
    return placed(parent, file, {ratio * height, height}, {layout.barLeft() / 2, centreY});
}

Destination stamp(Group& parent, const Layout& layout, std::string_view file) {
    const Size size{layout.W * 0.2F, layout.W * 0.16F};
    // The badge's lower edge comes a third of the band's height below the band's centre.
    const Vec2 dest{3 * layout.W / 4,
                    layout.bandCentre().y + layout.band().height / 3 - size.height / 2};
    Image& badge = placed(parent, file, size, dest);
    badge.setScale(1.3F);
    badge.setAlpha(0);
    return {badge, dest};
}

}  // namespace

// The record's label takes its height from goals_text, so goals_text must stay declared before it.
ScoreBand::ScoreBand(Group& parent, const CountUpPanelLook& look, long long record)
    : FixedGroup(parent, bandWidth(parent.runtime().screen().width),
                 parent.runtime().screen().height / 6),
      background(placed(*this, "ambience/fine_ground.png", {bandWidth(_W), _H / 6},
                        {bandWidth(_W) / 2, _H / 12})),
      goals_text_om(placed(*this, "ambience/goals_text_om.png", look.scoreLabel,
                           {look.scoreLabel.width, 1 - standingLabelLift(look.scoreLabel.height)})),
      goals_text(placed(*this, "ambience/goals_text.png", look.scoreLabel,
                        {look.scoreLabel.width, -standingLabelLift(look.scoreLabel.height)})),
      rec_goals_text_om(
          placed(*this, "ambience/best_text_om.png", look.recordLabel,
                 {look.recordLabel.width * 3 / 4,
                  goals_text.y() + look.scoreLabel.height / 2 + look.recordLabel.height / 2})),
      rec_goals_text(
          placed(*this, "ambience/best_text.png", look.recordLabel, rec_goals_text_om.position())) {
    setScore(0);
    // Closer to its label than when the end draws it again.
    rec_goals = numberRightOf(rec_goals_text, record, kRecordScale, look.recordGap, 2);
}

NumberImage& ScoreBand::numberRightOf(const Image& label, long long value, float scale, float gap,
                                      float drop) {
    NumberImage& number = createPuntiImage2(*this, value, 2, true);
    number.setScale(scale);
    // The number is placed by its centre, so half its scaled width puts its left edge at the gap:
    // a label 143 wide centred at 143 ends at 214.5, and with a gap of 10 the number starts at
    // 224.5.
    number.setPosition(label.x() + label.width() / 2 + gap + number.width() * scale / 2,
                       label.y() + drop);
    return number;
}

void ScoreBand::setScore(long long score) {
    // The reference is still empty on the first call, from the constructor.
    if (goals) goals->remove();
    goals = numberRightOf(goals_text, score, kScoreScale, 10, 0);
}

void ScoreBand::setRecord(long long record) {
    if (rec_goals) rec_goals->remove();
    rec_goals = numberRightOf(rec_goals_text, record, kRecordScale, 10, 2);
}

CountUpPanel::CountUpPanel(Group& parent, const CountUpPanelLook& look, const Totals& totals)
    : CountUpPanel(parent, look, totals, Layout(parent.runtime().screen())) {}

CountUpPanel::CountUpPanel(Group& parent, const CountUpPanelLook& look, const Totals& totals,
                           const Layout& layout)
    : Group(parent),
      background2(fullScreen(*this, "ambience/background_fine.png", 0)),
      background3(fullScreen(*this, "ambience/background_fine2.png", 1)),
      back_count(placed(*this, "ambience/back_count.png", {layout.W, layout.H / 2 - 15},
                        {layout.W / 2, layout.H * 3 / 4 + 7.5F})),
      game_goals_text(
          barLabel(*this, layout, "ambience/game_goals_text.png", 1.85F, layout.overallBarY())),
      level_goals_text(
          barLabel(*this, layout, "ambience/arcade_goals_text.png", 2.12F, layout.modeBarY())),
      title(placed(*this, look.title, {layout.W / 3, 0.44F * layout.W / 3},
                   {layout.W / 6, 0.22F * layout.W / 3})),
      menu(waiting(*this, "tasto_menu.png", layout.W, layout.H / 2 - 70)),
      retry(waiting(*this, "tasto_retry.png", layout.W, layout.H / 2 - 10)),
      totalGoalsType(bar(*this, layout, totals.mode, layout.modeBarY())),
      totalGoals(bar(*this, layout, totals.overall, layout.overallBarY())),
      goalsBorder(
          at(add<ScoreBand>(look, totals.record), layout.bandCentre().x, layout.bandCentre().y)),
      rec_ok(stamp(*this, layout, "ambience/record_ok.png")),
      rec_no(stamp(*this, layout, "ambience/record_no.png")) {
    background3.setX(layout.W / 2 + 100);
    setPosition(0, -layout.H);
}

// Changes only the destination's x and returns the scale, leaving the node as it is. On a screen
// 480 wide the badge is 96 wide and the buttons start at 425. A score ending at 300 leaves room
// for 117, so the scale is 1 and the centre, 360, already lies within 352 to 373. A score ending
// at 337 leaves 80, so the scale is 0.83 and the centre moves to 381.
float CountUpPanel::fitStamp(Destination& badge) const {
    constexpr float kGap = 4;
    const NumberImage* score = goalsBorder.goals.get();
    if (!score) return 1;
    const float bandLeft = goalsBorder.x() - goalsBorder.width() / 2;
    const float scoreRight = bandLeft + score->x() + score->width() * score->xScale() / 2;
    const float buttonsLeft = menu.dest.x - menu.node.width() / 2;
    const float room = buttonsLeft - scoreRight - 2 * kGap;
    const float width = badge.node.width();
    const float scale = std::min(1.0F, room / width);
    const float half = width * scale / 2;
    badge.dest.x = std::clamp(badge.dest.x, scoreRight + kGap + half, buttonsLeft - kGap - half);
    return scale;
}

}  // namespace kit
