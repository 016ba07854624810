/*
 * Carries a finished game from its last ball to the way out. endGame stores the result, then a
 * chain of tweens follows in which each stage starts from the end of an earlier one: the whistle,
 * the end screen's drop, the count-up, the stamp and the shake. A game without goals goes straight
 * from the drop to the buttons. A field won by crossbar hits puts its unlock screen before them,
 * and fineSbloc then brings the buttons in.
 */
#include "engine/runtime.hpp"
#include "scenes/earlier/time/time_game.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The whistle's beats, 1400 ms; the final whistle blows with the first.
Tween beat(Tween legs) {
    // These legs last 1300 ms; the other 100 ms is the leg that fineGame has already put on the
    // tween.
    return legs.to({.scale = 1}, 400ms)
        .to({.scale = 1.1F}, 100ms)
        .to({.scale = 1}, 400ms)
        .to({.scale = 1.1F}, 100ms)
        .to({.scale = 1.15F}, 300ms);
}

}  // namespace

void TimeGame::endGame() {
    // The result must be stored once, so a second call leaves here.
    if (std::exchange(over_, true)) return;
    playing_ = false;
    const int scored = endScore();
    const data::GameEnd end{.record = mode_.record,
                            .score = scored,
                            .total = data::TotalRow::Time,
                            .goals = score_.goals};
    // A failed save only raises the alert; the end screen still follows.
    if (!game.db.storeGameEnd(end)) game.alertNotSaved();
    fineGame();
}

void TimeGame::fineGame() {
    // The order matters: top_ goes in front last so that the stars fly over the end screen.
    fineGroup_.toFront();
    top_.toFront();
    runtime().physics().stop();
    detachPlay();
    timer_.cancel();
    tween(fischio_back_).to({.scale = 1, .alpha = 1}, 200ms);
    tween(pausa_).to({.x = pausa_.x() + 100, .y = pausa_.y() - 100}, 300ms);
    tween(hud_).to({.x = -_W / 2}, 300ms);
    tween(fischio_).to({.x = _W / 2}, 300ms).then([this] {
        sounds_.play("fischio_finale", channels_.finalWhistle);
        beat(tween(fischio_).to({.scale = 1.1F}, 100ms)).then([this] { arrive(); });
    });
}

void TimeGame::arrive() {
    tween(fischio_).to({.alpha = 0}, 200ms);
    tween(fischio_back_).to({.alpha = 0}, 200ms);
    // The group drops 10 past its place and springs back. Counting, or the way out, starts at the
    // end of the drop without waiting for the spring.
    tween(fineGroup_).to({.y = 10}, 300ms).then([this] {
        tween(fineGroup_).to({.y = 0}, 50ms).then([this] {
            tween(fineGroup_.background2).to({.alpha = 0.3F}, 300ms);
        });
        // Without goals nothing is counted, stamped or unlocked.
        if (score_.goals == 0) {
            offerWayOut();
            return;
        }
        countUp();
    });
}

void TimeGame::countUp() {
    // The totals are the ones the bars were built with, so the count starts from what they show.
    const auto bar = [](FinishLineBar& shown, std::int64_t total) {
        return CountedBar{shown, {total, tenfoldMilestone(total)}};
    };
    CountUp::Hooks hooks{.milestone =
                             [this](FinishLineBar& passed) {
                                 // The bar is recognised by its address, which decides whose stars
                                 // are thrown.
                                 const bool modeBar = &passed == &fineGroup_.totalGoalsType;
                                 const TimeFeats& feats = mode_.feats;
                                 throwStars(modeBar ? feats.modeMilestone : feats.overallMilestone,
                                            passed.screenCentre(),
                                            {passed.scaledWidth(), passed.scaledHeight()});
                             },
                         .score =
                             [this](int shown) {
                                 fineGroup_.showCount(shown);
                                 sounds_.play("beep", beepChannel(runtime().audio()));
                             },
                         .done = [this] { fineGame2(); }};
    // Goals and end score are passed separately because they differ in the mode that scores
    // points. The count is held in a member since it goes on after this function returns.
    countUp_.emplace(
        runtime(), score_.goals, endScore(), bar(fineGroup_.totalGoalsType, mode_.end.modeTotal),
        bar(fineGroup_.totalGoals, mode_.end.overallTotal), std::move(hooks), mode_.countEnd);
}

void TimeGame::fineGame2() {
    // Equalling the record is not enough: with a record of 12, a score of 12 gets rec_no and 13
    // gets rec_ok.
    const bool record = endScore() > record_;
    Image& stamp = record ? fineGroup_.rec_ok : fineGroup_.rec_no;
    // It stands clear of the count, short of the buttons.
    const float half = stamp.width() / 2;
    // The count's box is relative to the panel, so the panel's x is added. With W = 480 the stamp
    // is 96 wide, its usual x is 360 and the limit is 450 - 25 - 48 - 4 = 373. A count ending at
    // 300 gives 352, so 360 stands; one ending at 330 gives 382, which is cut to 373. The limit
    // wins over staying clear of the count.
    const float clear = fineGroup_.goals->box().right + fineGroup_.goalsBorder.x() + half + 4;
    const float limit = fineGroup_.menu.rest.x - 25 - half - 4;
    const Vec2 place{std::min(std::max(fineGroup_.stampPlace.x, clear), limit),
                     fineGroup_.stampPlace.y};
    stamp.setPosition(place.x, place.y - 100);
    tween(stamp).to({.y = place.y, .scale = 1, .alpha = 1}, 200ms).then([this, record] {
        sounds_.play("effetto_crash", channels_.crash);
        shakePanel(record);
    });
}

void TimeGame::shakePanel(bool record) {
    Group& panel = fineGroup_.goalsBorder;
    for (Node* node :
         {static_cast<Node*>(&fineGroup_.rec_ok), static_cast<Node*>(&fineGroup_.rec_no)}) {
        const float y = node->y();
        tween(*node).to({.y = y + 5}, 100ms).to({.y = y - 2}, 100ms).to({.y = y}, 100ms);
    }
    const float y = panel.y();
    tween(panel)
        .to({.y = y + 5, .scale = 0.97F}, 100ms)
        .to({.y = y - 2, .scale = 1.02F}, 100ms)
        .to({.y = y, .scale = 1}, 100ms)
        .then([this] {
            const bool fieldWon = score_.crossbarHits >= 20 && !game.db.fieldUnlocked(5);
            if (!fieldWon) {
                offerWayOut();
                return;
            }
            // Must be set before the unlock screen opens, because fineSbloc reads it when that
            // screen closes to choose the end's buttons over the pause panel.
            fineBandTran_ = true;
            openFieldUnlock(5);
        });

    NumberImage& goals = *fineGroup_.goals;
    // Taken before the tween starts, so that the last leg returns the number exactly to its place.
    const float gy = goals.y();
    constexpr float kCount = TimeEndGroup::kCountScale;
    constexpr float kRecord = TimeEndGroup::kRecordScale;
    if (!record) {
        tween(goals).to({.y = gy + 7, .scale = 0.7F}, 200ms).to({.y = gy, .scale = kCount}, 200ms);
        NumberImage& best = *fineGroup_.rec_goals;
        const float by = best.y();
        tween(best).to({.y = by - 5, .scale = 1.1F}, 200ms).to({.y = by, .scale = kRecord}, 200ms);
        return;
    }
    // This replaces the number node, so its centre can be read only afterwards.
    fineGroup_.showRecord(endScore());
    const Vec2 at = fineGroup_.rec_goals->screenCentre();
    Image& blast = createImage(top_, "ambience/esplosione.png", 80, 80);
    blast.setPosition(at);
    blast.setScale(0.8F);
    blast.setRotation(static_cast<float>(runtime().decorRandom().between(-180, 180)));
    tween(blast).to({.scale = 1, .alpha = 0}, 400ms).thenRemove();
    throwStars(mode_.feats.record, at);
    tween(goals).to({.y = gy - 5, .scale = 1.5F}, 200ms).to({.y = gy, .scale = kCount}, 200ms);
}

}  // namespace scenes
