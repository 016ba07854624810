/*
 * Offers the two modes and opens the tournament once a login has succeeded. The controls wait off
 * the screen on their tracks until `mostraTasti` slides them in, which happens at once, or after
 * the login that is tried on arrival. `sbloccaTorneo` copes with a login that ends before or after
 * that moment, told apart by `attesaLogin_`. Leaving hands the next scene to the curtain and runs
 * the tracks backwards.
 */
#include "scenes/menus/level_select.hpp"

namespace scenes {

using namespace kit;

LevelSelect::LevelSelect(Group& view, game::Game& game)
    : Scene(view, game),
      background2_(add<Curtain>(*this)),
      back_(add<BackButton>()),
      buttons_(*this, game.db.menuTexts(language), game.online.challengeBadge()),
      badgeTrack_(trackOf(buttons_.noti, 10)),
      tracks_{trackOf(buttons_.level_arcade, 20), trackOf(buttons_.level_tournament, 20),
              trackOf(buttons_.copri_tournament, 20), badgeTrack_} {
    game.playThemeSong();
    game::fullScreenImage(*this, "background.png").toBack();
    setMask("mask.png", std::max(_W / 794, _H / 474), {_W / 2, _H / 2});
    // Only now, because the tracks took their resting places from where the buttons stood.
    for (const Track& track : tracks_) track.node->setX(track.offScreen);
    // This alpha also marks the mode as locked: `enterTournament` reads it.
    buttons_.level_tournament.setAlpha(0.5F);

    pressable(buttons_.level_arcade, Layer::Screen, [this] { leave("mappa"); });
    pressable(buttons_.level_tournament, Layer::Screen, [this] { enterTournament(); });
    pressable(buttons_.copri_tournament, Layer::Screen, [this] { logIn(false); },
              {.keepsLayer = true});
    pressable(back_, Layer::Screen, [this] { leave("menu"); });
    onBackKey([this] { leave("menu"); });
    queueModeCard(*this);
    background2_.raise(-_H / 2);

    if (game.online.facebook.my_login) {
        sbloccaTorneo();
    } else if (game.db.faceLogin().done) {
        // The buttons stay off the screen until the login calls back.
        logIn(true);
    } else {
        mostraTasti();
    }
}

// With `_W` at 480 and an overshoot of 20, a node at 120 comes from -120 by way of 140, and one at
// 360 from 600 by way of 340.
LevelSelect::Track LevelSelect::trackOf(Node& node, float overshoot) const {
    const float rest = node.x();
    if (rest < _W / 2) return {&node, -_W / 4, rest + overshoot, rest};
    return {&node, _W + _W / 4, rest - overshoot, rest};
}

void LevelSelect::Track::slideIn() const {
    tween(*node).to({.x = overshoot}, 300ms, inExpo).to({.x = rest}, 50ms, outQuad);
}

void LevelSelect::Track::slideOut() const {
    tween(*node).to({.x = overshoot}, 50ms, inExpo).to({.x = offScreen}, 300ms, outQuad);
}

void LevelSelect::logIn(bool automatic) {
    game.online.login(*this, {.attesaLogin = automatic,
                              .mostraTasti = [this] { mostraTasti(); },
                              .sbloccaTorneo = [this] { sbloccaTorneo(); }});
}

void LevelSelect::mostraTasti() {
    // A login can answer after the player has left; the buttons must not slide in again then.
    if (background2_.leaving()) return;
    attesaLogin_ = false;
    for (const Track& track : tracks_) track.slideIn();
}

void LevelSelect::sbloccaTorneo() {
    if (background2_.leaving()) return;
    // Nothing is in view yet, so the unlocked look is set without animation before the buttons
    // come in.
    if (attesaLogin_) {
        showUnlocked();
        mostraTasti();
        return;
    }
    tween(buttons_.copri_tournament)
        .to({.xScale = 1.1F}, 50ms, inExpo)
        .to({.xScale = 0.1F, .alpha = 0}, 50ms, inExpo);
    // The wait matches the two 50 ms steps in which the cover shrinks away.
    tween(buttons_.level_tournament).wait(100ms).to({.alpha = 1}, 50ms, inExpo);
    buttons_.level_arcade.popFace();
    buttons_.level_tournament.popFace();
    // On a badge already at rest this is a nudge of 10 and back.
    badgeTrack_.slideIn();
}

void LevelSelect::showUnlocked() {
    buttons_.level_tournament.setAlpha(1);
    buttons_.copri_tournament.setAlpha(0);
    buttons_.level_arcade.showFace();
    buttons_.level_tournament.showFace();
}

void LevelSelect::enterTournament() {
    // Locked is 0.5 and unlocked is 1; a press early in the fade still counts as locked.
    if (buttons_.level_tournament.alpha() >= 0.9F) {
        leave("prova_facebook3");
        return;
    }
    // No scene change follows, so the screen's layer is made current again for the next taps.
    levelT = Layer::Screen;
    Tween shake = tween(buttons_.copri_tournament);
    for (const float offset : {-10.0F, 10.0F, -5.0F, 5.0F, 0.0F}) {
        // Offsets count from the cover's resting x, so the final 0 puts it back exactly.
        shake.to({.x = _W - _W / 4 + offset}, 50ms, inExpo);
    }
}

void LevelSelect::leave(const std::string& scene) {
    background2_.leave({.scene = scene, .slide = 200ms});
    back_.leave();
    // Buttons that never came in would flash up on their way out.
    if (attesaLogin_) return;
    for (const Track& track : tracks_) track.slideOut();
}

}  // namespace scenes
