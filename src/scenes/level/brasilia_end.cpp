/*
 * Closes a level: it ends play, stores the tally, reports it online and builds the end panel,
 * which slides in after the final whistle. The result is stored first because the panel, the
 * online report and `last_stars` all use its outcome.
 */
#include "kit/level/end_panel.hpp"
#include "kit/level/friends_panel.hpp"
#include "play/whistles.hpp"
#include "scenes/level/brasilia.hpp"

namespace scenes {

using namespace kit;

void Brasilia::fineGame() {
    referee_.fullTime();
    const data::LevelOutcome outcome = storeResult();
    game.loading.last_stars = outcome.now;

    FineGroup& fineGroup = creaFineGroupLivello(
        *this, {outcome, tally_.points, livello_.points, tally_.shot}, "brasilia",
        [this](const std::string& target) { cambiaScena(target); });
    // Waits centred one full screen height below its final place.
    fineGroup.setPosition(_W / 2, _H + _H / 2);

    const auto rows = game.online.finishLevel(
        {livello_.file, tally_.points, data::countStars(outcome.now), livello_.points});
    // With no rows there is no friends panel, and the null pointer skips the sharing below.
    Node* const friends = rows.empty() ? nullptr : &at(creaFriendsPunti(*this, rows), _W, 0);

    play::finalWhistle(*this, [this, &fineGroup, friends] {
        tween(fineGroup)
            .to({.y = _H / 2 - 10}, 300ms)
            .to({.y = _H / 2}, 50ms)
            .then([&fineGroup, friends] {
                fineGroup.animate();
                if (friends) fineGroup.shareScreenWith(*friends);
            });
    });
}

data::LevelOutcome Brasilia::storeResult() {
    if (auto stored = game.db.storeLevelResult(livello_.id, tally_, starsBefore_)) return *stored;
    game.alertNotSaved();
    // If saving fails, the stars before and now are equal, so the outcome claims no new ones.
    return {.livello = livello_, .before = starsBefore_, .now = starsBefore_};
}

}  // namespace scenes
