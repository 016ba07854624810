/*
 * Reports unlocked states to the platform's game service as achievements. With Android services
 * each earned one is sent straight away; otherwise the service is first asked which it holds, and
 * the callback sends the rest.
 */
#include "kit/map/achievements.hpp"

#include <algorithm>

#include "engine/services/game_network.hpp"

namespace kit {
namespace {

using Identifiers = std::vector<std::string>;

/// In the order of the states.
Identifiers gameCenterIdentifiers() {
    // Matched to the states by index alone, so inserting or moving a name would hand out the wrong
    // achievement.
    return {"training", "canada",    "brasile",     "argentina",   "newyork",  "grancanyon",
            "miami",    "australia", "groenlandia", "inghilterra", "spagna",   "francia",
            "italia",   "egitto",    "savana",      "india",       "cina",     "madagascar",
            "russia",   "arabia",    "romania",     "grecia",      "germania", "scandinavia"};
}

Identifiers earned(const std::vector<data::StatoPercorso>& states, const Identifiers& all) {
    Identifiers identifiers;
    // Stops at the shorter list, so a state without an identifier is skipped.
    for (std::size_t i = 0; i < std::min(states.size(), all.size()); ++i) {
        if (states[i].sbloccato) identifiers.push_back(all[i]);
    }
    return identifiers;
}

}  // namespace

void controlloObbiettiviGame(game::Game& game) {
    engine::GameNetwork& service = game.runtime.gameNetwork();
    const auto states = game.db.get_percorso();
    if (game.androidServices()) {
        for (const std::string& id : earned(states, game.settings.achievements)) {
            service.unlockAchievement({id});
        }
        return;
    }
    const auto sendMissing = [&service, due = earned(states, gameCenterIdentifiers())](
                                 const std::optional<Identifiers>& held) {
        for (const std::string& id : due) {
            // Without an answer `held` is empty, and everything due is sent.
            if (held && std::ranges::count(*held, id) > 0) continue;
            service.unlockAchievement({id, 100, true});
        }
    };
    service.loadAchievements(game.runtime.stage().guard(sendMissing));
}

}  // namespace kit
