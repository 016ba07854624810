#include "kit/social/weekly_prize.hpp"

#include "kit/reward_popup.hpp"

namespace kit {

bool collectWeeklyPrize(Scene& scene, int points, const data::TestiVari& texts) {
    // Stored first, so that the popup never announces what was not paid.
    const data::WriteResult result = scene.game.db.collectWeeklyPrize();
    if (result != data::WriteResult::Done) {
        if (result == data::WriteResult::Failed) scene.game.alertNotSaved();
        scene.levelT = Layer::Screen;
        return false;
    }
    scene.game.online.postTournamentWin(points);
    scene.openPopup(
        [&scene, texts]() -> PopUp& { return creaSoldiPopup(scene, data::kWeeklyPrize, texts); });
    return true;
}

}  // namespace kit
