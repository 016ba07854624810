#include "engine/runtime.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The whistle's pulses, counted from when it is in; it is gone after 1600 ms.
void pulse(Node& fischio) {
    tween(fischio)
        .to({.scale = 1.1}, 100ms)
        .to({.scale = 1}, 400ms)
        .to({.scale = 1.1}, 100ms)
        .to({.scale = 1}, 400ms)
        .to({.scale = 1.1}, 100ms)
        .to({.scale = 1.15}, 300ms)
        .to({.xScale = 0.1, .alpha = 0}, 200ms);
}

Size sizeOf(const Node& node) {
    return {node.width() * node.xScale(), node.height() * node.yScale()};
}

}  // namespace

void LevelArcadeOlder::endGame() {
    if (std::exchange(over_, true)) return;
    // All or nothing: the record if it is beaten, and the goals onto the arcade's total.
    if (!game.db.storeGameEnd({.record = data::RecordRow::ArcadeGoals,
                               .score = counters_.goals,
                               .total = data::TotalRow::Arcade,
                               .goals = counters_.goals})) {
        game.alertNotSaved();
    }
    fineGame();
}

void LevelArcadeOlder::fineGame() {
    fineGroup_.toFront();
    sblocLayer_.toFront();
    top_.toFront();
    runtime().physics().stop();
    detachPlay();
    slide_.liberaSchermo();
    for (Group* copy : blur_) tween(*copy).to({.alpha = 0.5}, 1500ms);
    tween(fischio_).to({.scale = 1, .alpha = 1}, 200ms).then([this] {
        sounds_.play("fischio_finale", channels_.finalWhistle);
        pulse(fischio_);
        after(1600ms, [this] { openEndPanel(); });
    });
}

void LevelArcadeOlder::openEndPanel() {
    tween(fineGroup_.background_blue).to({.xScale = 1, .alpha = 1}, 100ms);
    tween(fineGroup_.title).wait(100ms).to({.alpha = 1}, 100ms);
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
    if (counters_.goals == 0) {
        after(200ms, [this] { offerWayOut(); });
        return;
    }
    countUp_.emplace(runtime(), counters_.goals,
                     OlderCountedBar{fineGroup_.bar_lev_goals, StepTally{stored_.modeTotal}},
                     OlderCountedBar{fineGroup_.bar_tot_goals, StepTally{stored_.overallTotal}},
                     OlderCountUp::Hooks{
                         .milestone =
                             [this](TotalGoalsBar& bar) {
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

void LevelArcadeOlder::offerWayOut() {
    for (play::Destination* button : {&fineGroup_.menu, &fineGroup_.retry}) {
        tween(button->node).to({.x = button->dest.x, .y = button->dest.y}, 200ms);
    }
}

void LevelArcadeOlder::burst(Vec2 centre, float riseLow, float riseHigh, Size spread) {
    stars_.burst({.riseLow = riseLow,
                  .riseHigh = riseHigh,
                  .sound = sounds_.file("explosion"),
                  .centre = centre,
                  .spread = spread});
}

}  // namespace scenes
