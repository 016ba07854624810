/*
 * Builds the end screen of a time game and swaps the two numbers on its goals panel. The
 * constructor lays the screen out, then lifts the whole group one screen height up, where it waits
 * until the end of the game tweens it down. Each number takes its place from the label beside it,
 * so a label must be positioned before its number is made. A number is not altered in place: the
 * old one is removed, a new one is built, and goals or rec_goals then refers to that.
 */
#include "scenes/earlier/time/time_end_group.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/count_up_panel.hpp"
#include "kit/arcade/milestones.hpp"
#include "kit/arcade/unlock_screens.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kBarXScale = 0.73F;
constexpr float kBarYScale = 0.8F;
/// The record number beside its label as the panel is built.
constexpr float kBuiltRecordGap = 5;

// The end's count-up works out its mark with the same tenfoldMilestone(total), so the two must
// change together.
FinishLineBar& bar(Group& parent, std::int64_t total) {
    FinishLineBar& made = creaGruppoAnimGoals(parent, total, tenfoldMilestone(total));
    made.setScale(kBarXScale, kBarYScale);
    return made;
}

/// A label just left of the bar's frame, at the bar's height.
Image& barLabel(Group& parent, std::string_view file, const FinishLineBar& bar, float aspect) {
    constexpr float kGap = 3;
    // A bar.height() of 50 with an aspect of 2.12 gives a label 30 high and 63.6 wide.
    const float height = 0.6F * bar.height();
    Image& label = createImage(parent, file, aspect * height, height);
    label.setRight(bar.box().left - kGap);
    label.setY(bar.y());
    return label;
}

PanelButton endButton(Group& parent, std::string_view file, float x, float y) {
    // The button starts 160 right of its resting x. With x at W - 30 that is W + 130, off the
    // screen, until offerWayOut slides it to rest.
    Image& image = at(createImage(parent, file, 50, 50), x + 160, y);
    return {image, {x, y}, {160, 0}};
}

}  // namespace

// Members are built in the order the header declares them, so goalsBorder must stay declared ahead
// of the two labels created inside it.
TimeEndGroup::TimeEndGroup(Group& parent, const TimeEndFigures& figures)
    : Group(parent),
      background2(fullScreen(*this, "ambience/background_fine.png", 0)),
      background3(fullScreen(*this, "ambience/background_fine2.png", 1)),
      totalGoalsType(bar(*this, figures.modeTotal)),
      totalGoals(bar(*this, figures.overallTotal)),
      goalsBorder(add<Group>()),
      goals_text(createImage(goalsBorder, "ambience/goals_text.png", figures.goalsLabel.width,
                             figures.goalsLabel.height)),
      rec_goals_text(createImage(goalsBorder, "ambience/best_text.png", figures.bestLabel.width,
                                 figures.bestLabel.height)),
      rec_ok(
          hidden(createImage(*this, "ambience/record_ok.png", parent.runtime().screen().width / 5,
                             0.16F * parent.runtime().screen().width))),
      rec_no(
          hidden(createImage(*this, "ambience/record_no.png", parent.runtime().screen().width / 5,
                             0.16F * parent.runtime().screen().width))),
      menu(endButton(*this, "ambience/tasto_menu.png", parent.runtime().screen().width - 30,
                     parent.runtime().screen().height / 2 - 70)),
      retry(endButton(*this, "ambience/tasto_retry.png", parent.runtime().screen().width - 30,
                      parent.runtime().screen().height / 2 - 10)),
      newRecordGap_(figures.newRecordGap) {
    const float W = runtime().screen().width;
    const float H = runtime().screen().height;
    fullScreen(*this, "ambience/white.png", 0).toBack();
    background3.setX(W / 2 + 100);
    Image& back_count = createImage(*this, "ambience/back_count.png", W, H / 2 - 15);
    back_count.setTopLeft(0, H / 2 + 15);
    // Each toBack goes behind the ones before it, so the last call ends up hindmost: background2,
    // background3, back_count, then the white sheet, counted from the back.
    back_count.toBack();
    background3.toBack();
    background2.toBack();

    // Placed by their sizes as built, before their scale: they end near the right edge, which
    // leaves their labels the room on the left.
    const float barHeight = totalGoalsType.height();
    // The centres lie 0.85 of the built height apart while the scaled bars are 0.8 of it high,
    // which leaves a gap of 0.05. At 50 high they sit at H - 30 and H - 72.5, with 2.5 between
    // them.
    totalGoalsType.setPosition(totalGoalsType.width() / 2 + W / 10, H - 5 - barHeight / 2);
    totalGoals.setPosition(totalGoalsType.x(), H - 5 - 0.45F * barHeight - 0.9F * barHeight);
    barLabel(*this, "ambience/arcade_goals_text.png", totalGoalsType, 2.12F);
    barLabel(*this, "ambience/game_goals_text.png", totalGoals, 1.85F);
    Image& title = createImage(*this, "ambience/time_title.png", W / 3, 0.44F * W / 3);
    title.setTopLeft(0, 0);

    // The goals panel, from its top-left corner.
    Image& ground = createImage(goalsBorder, "ambience/fine_ground.png", scoreBandWidth(W), H / 6);
    ground.setTopLeft(0, 0);
    ground.toBack();
    // Its letters stand on the panel's top edge.
    const float labelY = -standingLabelLift(figures.goalsLabel.height);
    // Near the panel's left end, so that the count leaves room for the stamp.
    goals_text.setPosition(figures.goalsLabel.width / 2 + W / 20, labelY);
    Image& goalsShadow = createImage(goalsBorder, "ambience/goals_text_om.png",
                                     figures.goalsLabel.width, figures.goalsLabel.height);
    goalsShadow.setPosition(goals_text.x(), goals_text.y() + 1);
    // The shadow drops behind its label, but also behind the ground, which has to be sent back
    // again or it would cover the shadow.
    goalsShadow.toBack();
    ground.toBack();
    rec_goals_text.setPosition(figures.bestLabel.width * 3 / 4,
                               goals_text.box().bottom + figures.bestLabel.height / 2);
    Image& recShadow = createImage(goalsBorder, "ambience/best_text_om.png",
                                   figures.bestLabel.width, figures.bestLabel.height);
    recShadow.setPosition(rec_goals_text.x(), rec_goals_text.y() + 1);
    recShadow.toBack();
    ground.toBack();
    // The ground is H / 6 high, so its bottom edge meets the top of back_count at H / 2 + 15.
    goalsBorder.setPosition(W / 40, H / 2 + 15 - H / 6);
    showCount(0);
    placeRecord(figures.record, kBuiltRecordGap);

    const Box panel = goalsBorder.box();
    // The stamp's bottom edge comes a third of the panel's height below the panel's middle. For a
    // panel 60 high and a stamp 77 high, the stamp's centre is 18.5 above that middle.
    stampPlace = {3 * W / 4, panel.centre().y + panel.height() / 3 - rec_ok.height() / 2};
    for (Image* stamp : {&rec_ok, &rec_no}) {
        stamp->setPosition(stampPlace);
        stamp->setScale(1.3F);
    }
    setPosition(0, -H);
}

// The left edge stays 10 right of the label, so a longer number grows to the right. References to
// the former number must not be kept across this call.
void TimeEndGroup::showCount(long long shown) {
    if (goals) goals->remove();
    NumberImage& number = createPuntiImage2(goalsBorder, shown, 2, true);
    number.setScale(kCountScale);
    number.setLeft(goals_text.box().right + 10);
    number.setY(goals_text.y());
    goals = number;
}

void TimeEndGroup::placeRecord(long long record, float gap) {
    if (rec_goals) rec_goals->remove();
    NumberImage& number = createPuntiImage2(goalsBorder, record, 2, true);
    number.setScale(kRecordScale);
    number.setLeft(rec_goals_text.box().right + gap);
    number.setY(rec_goals_text.y() + 2);
    rec_goals = number;
}

}  // namespace scenes
