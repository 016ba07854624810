/*
 * Takes a finished points game from its last error to the menu and retry buttons. endGame hands
 * the result to flow_, and when finish answers true the stages follow one another: fineGame with
 * the whistle and the end band, countUp with the totals, fineGame2 with the stamp, stampLanded
 * with the band's reaction, offerWayOut with the buttons. Each stage starts the next from a timer
 * or a callback, so the order rests on those links. A game without goals skips from countUp to
 * offerWayOut, and a field unlock comes before the buttons, with fineBandTran_ telling fineSbloc
 * to bring them afterwards.
 */
#include "engine/runtime.hpp"
#include "play/whistles.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"

namespace scenes {
namespace {

using namespace kit;

/// Three bumps in 300 ms: down 5, up 7, down 2.
void bump(Node& node, float scaleDown, float scaleUp, bool scales) {
    // The resting height is read once and every step is counted from it: a node at 100 goes to
    // 105, 98 and back to 100. Started while the node is still moving, it would take a passing
    // height for the resting one.
    const float y = node.y();
    Tween bumping = tween(node);
    // The scaling branch ends at scale 1, which suits the band. The stamps rest at the scale
    // fitStamp gave them, so they take the other branch, where both factors are ignored.
    if (scales) {
        bumping.to({.y = y + 5, .scale = scaleDown}, 100ms)
            .to({.y = y - 2, .scale = scaleUp}, 100ms)
            .to({.y = y, .scale = 1}, 100ms);
    } else {
        bumping.to({.y = y + 5}, 100ms).to({.y = y - 2}, 100ms).to({.y = y}, 100ms);
    }
}

/// Where the record's explosion goes off: across from the number, but down by the band's own
/// centre rather than its top, so that it bursts over the lower half of the band.
Vec2 blastPlace(const ScoreBand& band, const Node& record) {
    // In a band 300 wide centred on 400, a record at x 200 gives 200 + 400 - 150 = 450.
    return {record.x() + band.x() - band.width() / 2, record.y() + band.y()};
}

}  // namespace

void LevelArcadePoints::endGame() {
    const data::GameEnd end{.record = data::RecordRow::ArcadePoints,
                            .score = counters_.points,
                            .total = data::TotalRow::Arcade,
                            .goals = counters_.goals};
    if (flow_.finish(end, {&fineGroup_, &sblocLayer_, &top_})) fineGame();
}

void LevelArcadePoints::fineGame() {
    tween(fischio_back_).to({.scale = 1, .alpha = 1}, 200ms);
    hud_.liberaSchermo();
    tween(fischio_).to({.x = _W / 2}, 300ms).then([this] {
        sounds_.play("fischio_finale", channels_.finalWhistle);
        play::threeBlasts(tween(fischio_));
    });
    // The timer starts along with the whistle's slide, not after its blasts. The count begins 300
    // ms after it fires, at 2000 ms, while the band makes its last 50 ms settling move.
    after(1700ms, [this] {
        tween(fischio_).to({.alpha = 0}, 200ms);
        tween(fischio_back_).to({.alpha = 0}, 200ms);
        tween(fineGroup_).to({.y = 10}, 300ms).to({.y = 0}, 50ms).then([this] {
            tween(fineGroup_.background2).to({.alpha = 0.3}, 300ms);
        });
        after(300ms, [this] { countUp(); });
    });
}

void LevelArcadePoints::countUp() {
    if (counters_.goals == 0) {
        // The backdrop comes to the centre all the same, or the pitch would show down the left.
        offerWayOut();
        return;
    }
    // The bars start from the totals stored when the scene was built, so they rise from what stood
    // before this game. The counter is a member because its hooks go on firing after this method
    // has returned.
    countUp_.emplace(
        runtime(), counters_.goals, counters_.points,
        CountedBar{fineGroup_.totalGoalsType, TenfoldTally{stored_.modeTotal}},
        CountedBar{fineGroup_.totalGoals, TenfoldTally{stored_.overallTotal}},
        CountUp::Hooks{.milestone =
                           [this](FinishLineBar& bar) {
                               fireworks(bar.position(), -400, 400,
                                         {bar.width() * bar.xScale(), bar.height() * bar.yScale()});
                           },
                       .score =
                           [this](int shown) {
                               fineGroup_.goalsBorder.setScore(shown);
                               sounds_.playFile(sounds_.file("beep"),
                                                beepChannel(runtime().audio()));
                           },
                       .done = [this] { fineGame2(); }});
}

void LevelArcadePoints::fineGame2() {
    // The comparison is strict: with a record of 120, a game of 120 points gets rec_no and one of
    // 121 gets rec_ok.
    const bool beaten = counters_.points > stored_.record;
    play::Destination& badge = beaten ? fineGroup_.rec_ok : fineGroup_.rec_no;
    const float scale = fineGroup_.fitStamp(badge);
    badge.node.setPosition(badge.dest.x, badge.dest.y - 100);
    tween(badge.node)
        .to({.y = badge.dest.y, .scale = scale, .alpha = 1}, 200ms)
        .then([this, beaten] { stampLanded(beaten); });
}

void LevelArcadePoints::stampLanded(bool beaten) {
    sounds_.play("effetto_crash", channels_.crash);
    ScoreBand& band = fineGroup_.goalsBorder;
    bump(band, 0.97F, 1.02F, true);
    bump(fineGroup_.rec_ok.node, 1, 1, false);
    bump(fineGroup_.rec_no.node, 1, 1, false);
    NumberImage& score = *band.goals;
    // The height is read before either tween moves the number. Both branches bring it back there
    // at scale 1.3, by a rise when the record falls and by a dip when it stands.
    const float scoreY = score.y();
    if (beaten) {
        const Vec2 place = blastPlace(band, *band.rec_goals);
        Image& blast = at(createImage(top_, "ambience/esplosione.png", 80, 80), place.x,
                          place.y - band.rec_goals->height() / 2);
        blast.setRotation(static_cast<float>(runtime().decorRandom().between(-180, 180)));
        blast.setScale(0.8F);
        tween(blast).to({.scale = 1, .alpha = 0}, 400ms).thenRemove();
        sounds_.play("explosion", channels_.explosion);
        band.setRecord(counters_.points);
        fireworks(place, -400, 400, {});
        tween(score)
            .to({.y = scoreY - 5, .scale = 1.5}, 200ms)
            .to({.y = scoreY, .scale = 1.3}, 200ms);
    } else {
        tween(score)
            .to({.y = scoreY + 7, .scale = 0.7}, 200ms)
            .to({.y = scoreY, .scale = 1.3}, 200ms);
        NumberImage& record = *band.rec_goals;
        const float recordY = record.y();
        tween(record)
            .to({.y = recordY - 5, .scale = 1.1}, 200ms)
            .to({.y = recordY, .scale = 0.7}, 200ms);
    }
    // The wait lets the 300 ms of bump run out. Only a game with a goal gets this far, as countUp
    // turns the others away, so crossbar hits alone don't unlock the field.
    after(300ms, [this] {
        // The buttons come whatever the stored total says.
        if (counters_.crossbarHits >= rules_.fieldHits && !game.db.fieldUnlocked(rules_.field)) {
            // Set before the unlock is shown, so that fineSbloc already finds it when it has to
            // choose between the buttons and the panel.
            fineBandTran_ = true;
            unlocks_.show({Unlock::Kind::Field, rules_.field});
            return;
        }
        offerWayOut();
    });
}

void LevelArcadePoints::offerWayOut() {
    for (play::Destination* button : {&fineGroup_.menu, &fineGroup_.retry}) {
        tween(button->node).to({.x = button->dest.x}, 200ms);
    }
    flow_.offerWayOut(fineGroup_.menu, fineGroup_.retry);
    tween(fineGroup_.background3).to({.x = _W / 2}, 150ms);
}

void LevelArcadePoints::fineSbloc() {
    if (fineBandTran_) {
        offerWayOut();
        return;
    }
    flow_.openPanel(0.2F);
}

}  // namespace scenes
