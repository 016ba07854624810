/*
 * Takes a finished game to its end panel: the result goes to the flow, the blurred pitch shows
 * behind a final whistle, and the panel unfolds, counts the goals up and at last brings in its
 * buttons. The stages run one after another, each started from a callback of the one before, so a
 * stage that never calls back would leave the player without buttons. The bars count on from the
 * totals read when the scene was built, before this game's goals.
 */
#include "engine/runtime.hpp"
#include "play/countdown.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {
namespace {

using namespace kit;

// The size as drawn, with the node's own scale: 200 wide at an xScale of 0.5 gives 100. A parent's
// scale is not counted.
Size sizeOf(const Node& node) {
    return {node.width() * node.xScale(), node.height() * node.yScale()};
}

}  // namespace

void LevelArcadeOlder::endGame() {
    // Its record is the most goals of a game, where the points arcade's is the most points.
    const data::GameEnd end{.record = data::RecordRow::ArcadeGoals,
                            .score = counters_.goals,
                            .total = data::TotalRow::Arcade,
                            .goals = counters_.goals};
    // When `finish` answers false, nothing here opens the end panel.
    if (flow_.finish(end, {&fineGroup_, &sblocLayer_, &top_})) fineGame();
}

void LevelArcadeOlder::fineGame() {
    hud_.liberaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0.5}, 1500ms);
    // It stamps in where it waits; the points arcade's whistle runs in from the right.
    play::pulseFinalWhistle(fischio_, sounds_, channels_.finalWhistle, [this] { openEndPanel(); });
}

void LevelArcadeOlder::openEndPanel() {
    tween(fineGroup_.background_blue).to({.xScale = 1, .alpha = 1}, 100ms);
    tween(fineGroup_.title).wait(100ms).to({.alpha = 1}, 100ms);
    // Counted from this call, the panel is faded in at 50 ms, its width is open at 250 and its
    // height at 450; the contents are in at 550, which is also when the count starts (250 + 300).
    // The contents wait so that they don't show outside a panel still growing.
    tween(fineGroup_).to({.alpha = 1}, 50ms).then([this] {
        fineGroup_.background_blue.scaleWidth(500, 200ms);
        after(200ms, [this] {
            fineGroup_.background_blue.scaleHeight(300, 200ms);
            tween(fineGroup_.title).to({.y = _H / 2 - 110}, 200ms);
            fineGroup_.background_w.scaleHeight(220, 200ms);
            tween(fineGroup_.background_w).to({.alpha = 1}, 50ms);
            tween(fineGroup_.background_w).to({.yScale = 1}, 100ms);
            for (Node* piece : fineGroup_.contents()) {
                tween(*piece).wait(200ms).to({.alpha = 1}, 100ms);
            }
            tween(fineGroup_.bar_lev_goals).wait(300ms).then([this] { countUp(); });
        });
    });
}

void LevelArcadeOlder::countUp() {
    // Without goals there is nothing to count, so the way out comes after a short wait; the record
    // badge, its stars and the pulse are passed over.
    if (counters_.goals == 0) {
        after(200ms, [this] { offerWayOut(); });
        return;
    }
    // Held in a member because the count goes on after this method has returned.
    countUp_.emplace(runtime(), counters_.goals,
                     OlderCountedBar{fineGroup_.bar_lev_goals, StepTally{stored_.modeTotal}},
                     OlderCountedBar{fineGroup_.bar_tot_goals, StepTally{stored_.overallTotal}},
                     OlderCountUp::Hooks{
                         .milestone =
                             [this](TotalGoalsBar& bar) {
                                 // The bar's position is relative to the panel, while the stars
                                 // live in the top layer, hence the conversion.
                                 burst(fineGroup_.toScreen(bar.position()), -400, 400, sizeOf(bar));
                             },
                         .counted = [this](int counted) { fineGroup_.setGoals(counted); },
                         .done = [this] { fineGame2(); }});
}

void LevelArcadeOlder::fineGame2() {
    // It lands whether the record was beaten or not.
    Destination& badge = fineGroup_.rec_ok;
    tween(badge.node)
        .to({.x = badge.dest.x, .y = badge.dest.y, .scale = 1, .alpha = 1}, 200ms, inQuad);
    fineGroup_.pulse(200ms).then([this] { offerWayOut(); });
    const Node& record = fineGroup_.rec_label;
    burst(fineGroup_.toScreen(record.position()), -100, 200, sizeOf(record));
}

// Only slides the buttons into place; the constructor has already handed them to the flow.
void LevelArcadeOlder::offerWayOut() {
    for (play::Destination* button : {&fineGroup_.menu, &fineGroup_.retry}) {
        tween(button->node).to({.x = button->dest.x, .y = button->dest.y}, 200ms);
    }
}

void LevelArcadeOlder::burst(Vec2 centre, float riseLow, float riseHigh, Size spread) {
    // The stars of its pool, in their own figures; the points arcade makes new ones each time.
    stars_.burst({.riseLow = riseLow,
                  .riseHigh = riseHigh,
                  .sound = sounds_.file("explosion"),
                  .centre = centre,
                  .spread = spread});
}

}  // namespace scenes
