/*
 * Stacks the sound, Facebook and language blocks in a vertical slider and keeps their titles in
 * the chosen language. The language block calls `aggiorna`, which rewrites the titles in place, so
 * nothing has to be rebuilt. `enter` works out the stack from the blocks' heights and then starts
 * the slider, while `leave` folds the stack up and moves on to the menu.
 */
#include "scenes/menus/settings.hpp"

namespace scenes {

using namespace kit;

/// On either side of the blocks, clear of the back button.
constexpr float kMargin = 60;

// `texts()` already runs while the blocks are being initialised, which works because it reads only
// `game`, set by the base class.
Settings::Settings(Group& view, game::Game& game)
    : Scene(view, game),
      background2_(add<Curtain>(*this)),
      slide_(at(add<Slider>(*this, Axis::Vertical, _W, _H - 10), _W / 2, -_H / 3)),
      back_(add<BackButton>()),
      lingua_block_(
          creaLinguaBlock(slide_, _W - 2 * kMargin, *this, texts().lingua, [this] { aggiorna(); })),
      facebook_block_(creaFacebookBlock(slide_, _W - 2 * kMargin, *this, texts().sincronize_face)),
      sound_block_(creaSoundBlock(slide_, _W - 2 * kMargin, *this, texts())) {
    game.playThemeSong();
    game::fullScreenImage(*this, "background.png").toBack();
    pressable(back_, Layer::Screen, [this] { leave(); }, {.clicks = false});
    onBackKey([this] { leave(); });
    enter();
}

data::TestiSettings Settings::texts() const {
    // Asks the database for the language each time, so a call after a change gets the new texts.
    return game.db.settingsTexts(game.db.language());
}

void Settings::aggiorna() {
    const data::TestiSettings now = texts();
    sound_block_.title1.aggiornaText(now.song);
    sound_block_.title2.aggiornaText(now.sound);
    facebook_block_.title2.aggiornaText(now.sincronize_face);
    lingua_block_.title1.aggiornaText(now.lingua);
}

void Settings::enter() {
    background2_.raise(-_H / 2);
    float top = 0;
    for (Plate* block : std::array<Plate*, 3>{&sound_block_, &facebook_block_, &lingua_block_}) {
        const float height = block->plate().height;
        // Blocks of heights 100, 80 and 60 get their middles at 50, 140 and 210, without gaps.
        const float yDest = top + height / 2;
        block->setX(_W / 2);
        tween(*block).to({.y = yDest + 10}, 300ms, inExpo).to({.y = yDest}, 50ms, outQuad);
        top += height;
    }
    // Takes 350 ms like the blocks' own tweens, so `cont()` comes when everything has settled.
    tween(slide_).to({.y = 20}, 300ms, inExpo).to({.y = _H / 2}, 50ms, outQuad).then([this] {
        slide_.cont();
    });
}

void Settings::leave() {
    background2_.leave({.scene = "menu"});
    back_.leave();
    const auto withdraw = [](Node& node, float recoil, float y) {
        tween(node).to({.y = recoil}, 50ms, inExpo).to({.y = y}, 300ms, outQuad);
    };
    const float soundHeight = sound_block_.plate().height;
    const float linguaMiddle = lingua_block_.plate().height / 2;
    // With heights 100, 80 and 60, the sound block returns to 50, the Facebook block rises to 40
    // and the language block passes 140 on its way to -30, while the slider carries them all
    // upwards.
    withdraw(sound_block_, soundHeight / 2 + 10, soundHeight / 2);
    withdraw(facebook_block_, facebook_block_.y() + 10, facebook_block_.plate().height / 2);
    withdraw(lingua_block_, soundHeight + 10 + linguaMiddle, -linguaMiddle);
    withdraw(slide_, 20, -_H / 2);
}

}  // namespace scenes
