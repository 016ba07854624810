/*
 * Closes a practice that plays a level: play stops, the run's figures are held against the three
 * fixed objectives, and the end panel rises from below after the final whistle. `fineGame` reads
 * `level_` and `livello_` without testing them, so it may be entered only where there is a level;
 * `step` and `resumeGame` both check `level_` first.
 */
#include "kit/level/end_panel.hpp"
#include "play/countdown.hpp"
#include "scenes/earlier/practice/practice.hpp"

namespace scenes {
namespace {

using namespace kit;

// The level as its end panel shows it: the three fixed objectives, and no reward, since nothing
// is kept.
data::Livello asPlayed(data::Livello livello, const LevelTally& tally) {
    livello.ob_type = data::ObjectiveType::Points;
    livello.ob_target = 600;
    livello.obb_type = data::ObjectiveType::Shot;
    livello.obb_target = 150;
    livello.obbb_type = data::ObjectiveType::Crossbars;
    livello.obbb_target = 3;
    livello.soldi1 = livello.soldi2 = livello.soldi3 = 0;
    // The panel gets the better of run and record: 450 points against a record of 700 show as 700.
    livello.points = std::max(tally.points, tally.record);
    livello.shot = tally.best;
    livello.tr = tally.crossbarHits;
    return livello;
}

}  // namespace

void Practice::fineGame() {
    hud_.liberaSchermo();
    runtime().physics().pause();
    detachPlay();
    level_->setRunning(false);

    const LevelTally tally{points_, livello_->points, best_, level_->crossbarHits()};
    LevelEnd end{
        .outcome = {.livello = asPlayed(*livello_, tally), .now = fixedObjectivesMet(tally)},
        .points = points_,
        .record = livello_->points,
        .best = best_,
        .shareable = false};
    std::ranges::copy(kFixedObjectives, end.objectiveWords.begin());
    FineGroup& fineGroup =
        creaFineGroupLivello(*this, std::move(end), std::string(setup_.retry),
                             [this](const std::string& target) { cambiaScena(target); });
    // Centred half a screen below the bottom edge, the panel waits out of sight for its tween.
    fineGroup.setPosition(_W / 2, _H + _H / 2);

    Image& fischio = hidden(at(createImage(*this, "fischietto.png", 150, 105), _W / 2, _H / 2));
    fischio.setScale(2);
    // It leaves by the left edge.
    play::pulseFinalWhistle(fischio, sounds_, channels_.finalWhistle, [] {},
                            {.x = -fischio.width() / 2, .alpha = 0});
    // It overshoots the middle by 10 and settles back; `animate` starts 1.95 seconds after this
    // call.
    tween(fineGroup)
        .wait(1600ms)
        .to({.y = _H / 2 - 10}, 300ms)
        .to({.y = _H / 2}, 50ms)
        .then([&fineGroup] { fineGroup.animate(); });
}

}  // namespace scenes
