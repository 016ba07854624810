/*
 * Applies the player's settings, storing first and touching the running game only after the write
 * succeeded, so the two do not drift apart. saved() passes the write's result through and raises
 * the alert on failure, which lets each switch function return early. Posting has no running state
 * to update here.
 */
#include "kit/menus/preferences.hpp"

#include "engine/services/native.hpp"

namespace kit {
namespace {

bool saved(Scene& scene, bool written) {
    if (!written) scene.runtime().native().alert("Error", "Your setting could not be saved.");
    return written;
}

}  // namespace

bool switchMusic(Scene& scene, bool on) {
    if (!saved(scene, scene.game.db.setSong(on))) return false;
    on ? scene.game.playThemeSong() : scene.game.stopThemeSong();
    return true;
}

bool switchEffects(Scene& scene, bool on) {
    if (!saved(scene, scene.game.db.setSound(on))) return false;
    scene.sound = on;
    return true;
}

bool switchPosting(Scene& scene, bool on) {
    return saved(scene, scene.game.db.setPublish(on));
}

bool switchLanguage(Scene& scene, data::Language language) {
    if (!saved(scene, scene.game.db.setLanguage(language))) return false;
    scene.game.tellLanguage();
    return true;
}

}  // namespace kit
