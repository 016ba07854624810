/*
 * Builds the title, the Play button and two drawers, then slides them in. The `add...` helpers
 * each make one drawer button, wire up its press and return it for the drawer to hold. A press
 * either acts in place, opens a popup, or goes through `leave`, which starts the curtain towards
 * the named scene and sends the pieces out. `enter` runs last in the constructor, when all the
 * pieces have their starting places.
 */
#include "scenes/menus/menu.hpp"

#include <array>

#include "kit/menus/game_popup.hpp"
#include "kit/menus/preferences.hpp"

namespace scenes {

using namespace kit;

Menu::Menu(Group& view, game::Game& game)
    : Scene(view, game),
      rewards_(*this),
      background2_(add<Curtain>(*this)),
      title_(at(creaTitoloGioco(*this, _W - 2 * Drawer::kWidth - 50), _W / 2, -_H / 2)),
      play_(creaTastoPlay(*this, game.db.menuTexts(language).play)),
      zip1_(buildSocialDrawer()),
      zip2_(buildSettingsDrawer()) {
    game.playThemeSong();
    game::fullScreenImage(*this, "background.png").toBack();
    // Starts a full screen width to the right of its resting place: with `_W` at 480, at 720
    // instead of 240.
    at(play_, _W / 2 + _W, 0).setTop(title_.goal.box().bottom + 20);
    zip1_.setLeft(10);
    zip2_.setRight(_W - 10);

    pressable(play_, Layer::Screen, [this] { leave("level_select"); });
    for (Drawer* zip : {&zip1_, &zip2_}) {
        // `zip` is a pointer copied into the handler, so each handler keeps its own drawer after
        // the loop.
        pressable(zip->tasto, Layer::Screen, [zip] { zip->toggle(); }, {.keepsLayer = true});
    }
    enter();
}

Drawer& Menu::buildSocialDrawer() {
    return creaZip(*this,
                   std::array{&addPageButton("tasto_facebook.png", data::FreeReward::Facebook),
                              &addPageButton("tasto_twitter.png", data::FreeReward::Twitter),
                              &addGameServicesButton()});
}

Drawer& Menu::buildSettingsDrawer() {
    return creaZip2(*this, std::array{&addToggle(game.db.volume().song, "music", switchMusic),
                                      &addToggle(sound, "sound", switchEffects),
                                      &addSceneButton("tasto_settings.png", "settings"),
                                      &addSceneButton("tasto_info.png", "info")});
}

Node& Menu::addPageButton(std::string_view file, data::FreeReward reward) {
    Image& button = createImage(*this, file, 50, 50);
    const auto visit = [this, reward] { rewards_.visit(reward); };
    pressable(button, Layer::Screen, visit, {.keepsLayer = true});
    return button;
}

Node& Menu::addGameServicesButton() {
    const bool google = game.androidServices();
    const char* title = google ? "Google Play Games" : "Game Center";
    Image& button =
        createImage(*this, google ? "tasto_game_google.png" : "tasto_game_center.png", 50, 50);
    // `title` points to a string literal, so the copied pointer stays valid for as long as the
    // button does. The popup and its texts are fetched only on a press, in the language of that
    // moment.
    pressable(button, Layer::Screen, [this, title] {
        openPopup([this, title]() -> PopUp& {
            return creaGamePopup(*this, title, game.db.get_testi_vari(language));
        });
    });
    return button;
}

Node& Menu::addToggle(bool on, const std::string& name, Switch switchTo) {
    AudioToggle& toggle = creaTastoAudio(*this, on, name);
    const auto flip = [this, &toggle, switchTo] {
        // With the toggle on, `switchTo` is asked for off, and the toggle shows off only if that
        // call returns true. After a refusal it keeps its look.
        if (switchTo(*this, !toggle.on())) toggle.show(!toggle.on());
        // Afterwards, so that switching the effects on is heard and switching them off is not.
        click();
    };
    // The usual click is turned off because `flip` makes its own.
    pressable(toggle, Layer::Screen, flip, {.keepsLayer = true, .clicks = false});
    return toggle;
}

Node& Menu::addSceneButton(std::string_view file, const std::string& scene) {
    Image& button = createImage(*this, file, 50, 50);
    // Captures a copy of the name, since the caller's string may be a temporary that is gone by
    // the time of the press.
    pressable(button, Layer::Screen, [this, scene] { leave(scene); });
    return button;
}

void Menu::enter() {
    // Runs 30 past the middle and settles back; `play_` does the same sideways with 20.
    tween(title_).to({.y = _H / 2 + 30}, 300ms).to({.y = _H / 2}, 50ms);
    tween(play_).to({.x = _W / 2 - 20}, 300ms, inExpo).to({.x = _W / 2}, 50ms, outQuad);
    zip1_.enter();
    zip2_.enter();
    background2_.raise(-_H / 2);
}

void Menu::leave(const std::string& scene) {
    background2_.leave({.scene = scene, .lastly = [this] { game.loading.l2.setAlpha(1); }});
    // Repeats the overshoot in reverse, then goes up to `-_H`, beyond the `-_H / 2` it came in
    // from.
    tween(title_).to({.y = _H / 2 + 30}, 50ms).to({.y = -_H}, 300ms);
    tween(play_).to({.x = _W / 2 - 20}, 50ms, inExpo).to({.x = _W / 2 + _W}, 300ms, outQuad);
    zip1_.leave();
    zip2_.leave();
}

}  // namespace scenes
