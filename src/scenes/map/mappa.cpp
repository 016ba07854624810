/*
 * Sets up the career's map scene, brings it in and leaves it again. The constructor restores the
 * saved view and queues the first card before `enter` starts the animations; touch on the back
 * button comes when the map has faded in. Going back closes the innermost open view first: level,
 * state, then the map itself. What is chosen here travels to the next scene in `game.loading`.
 */
#include "scenes/map/mappa.hpp"

#include "scenes/map/map_cards.hpp"

namespace scenes {

using namespace kit;

namespace {

constexpr float kBackButtonY = 30;
/// Markers leave this square around the back button's centre to the button.
constexpr Size kBackButtonZone{50.0F * 4 / 3, 50.0F * 4 / 3};

}  // namespace

// The marker callback can run while `gr_` is being built, before `back_` and `gestures_`.
// `makeMarker` must therefore only store handlers that use them later.
Mappa::Mappa(Group& view, game::Game& game)
    : Scene(view, game),
      texts_(game.db.get_testi_vari(language)),
      background2_(add<Curtain>(*this)),
      background3_(hidden(game::fullScreenImage(*this, "sfuoco.png"))),
      blue_(game::fullScreenImage(*this, "mid.png")),
      gr_(hidden(add<WorldMap>(game.db.get_percorso(), game.db.balance(),
                               [this](Node& ball, int stateId) { makeMarker(ball, stateId); }))),
      back_(at(createImage(*this, "tasto_back.png", 50, 50), 30, -kBackButtonY)),
      gestures_(*this, gr_),
      rewards_(*this, [this] { aggiornaSoldi(); }) {
    game.online.facebook.allert_on = true;
    game.loading.aiuto = false;
    game.playThemeSong();
    runtime().audio().preload("stella.mp3");

    // Added after the other pictures, so it has to be sent behind them.
    game::fullScreenImage(*this, "background.png").toBack();
    at(blue_, _W / 2, _H * 1.5F).setRotation(180);
    const data::MappaPos saved = game.db.get_mappa_pos();
    gr_.setZoom(saved.xsc);
    gr_.mappa().setPosition(saved.x, saved.y);

    // Must come before `enter`, which starts the cards only if some are already queued.
    if (const auto first = game.db.get_stato_percorso(1)) queueWorldCard(*this, *first);
    onBackKey([this] { goBack(); });
    enter();
}

void Mappa::enter() {
    background2_.raise(-_H);
    tween(back_).to({.y = kBackButtonY}, 50ms);
    tween(background3_).wait(300ms).to({.alpha = 1}, 300ms);
    tween(blue_).to({.y = _H / 2, .alpha = 0}, 200ms, outExpo);
    // The map is ready after 300 + 200 = 500 ms, whereas the cards start at 350 ms.
    tween(gr_).wait(300ms).to({.alpha = 1}, 200ms, inExpo).then([this] { onEntered(); });
    if (!spiegazioni().empty()) after(350ms, [this] { controlloSpiegazioni(); });
}

void Mappa::onEntered() {
    // Asking `share` lets a drag that begins on the button pan the map instead of going back.
    pressable(back_, Layer::Screen, [this] { goBack(); },
              {.admits = [this](const Touch& touch) { return gestures_.share(back_, touch); }});
    // A remembered state is opened again, as after returning from one of its levels.
    if (game.loading.t) whenIdle([this] { riapriStato(); });
}

void Mappa::makeMarker(Node& ball, int stateId) {
    const auto toccoStato = [this, &ball](const Touch& touch) {
        // `share` stands first because it also tracks and releases fingers; behind a failed
        // condition it would be skipped and the finger would stay in the list.
        return gestures_.share(ball, touch) && gr_.showing() &&
               !Box::around(back_.position(), kBackButtonZone).contains(touch.position);
    };
    pressable(ball, Layer::Screen, [this, stateId] { apriStato(stateId); }, {.admits = toccoStato});
}

void Mappa::goBack() {
    if (select_) {
        chiudiLivello();
    } else if (stato_) {
        chiudiStato();
    } else if (gr_.showing()) {
        esciMappa("level_select");
    } else {
        // The map is still fading in.
        levelT = Layer::Screen;
    }
}

void Mappa::esciMappa(const std::string& nextScene) {
    // If this fails the map merely opens where it was left the time before.
    static_cast<void>(game.db.saveMapView(gr_.zoom(), gr_.mappa().x(), gr_.mappa().y()));

    background2_.leave(
        {.scene = nextScene, .delay = 200ms, .lastly = [this] { game.loading.l2.setAlpha(1); }});
    tween(back_).to({.y = kBackButtonY - 150}, 150ms);
    tween(gr_).to({.alpha = 0}, 200ms, inExpo);
    tween(blue_).wait(200ms).to({.y = _H * 1.5F, .alpha = 0}, 200ms, inExpo);
    tween(background3_).to({.alpha = 0}, 300ms);
    // Set when leaving for a level by Play; leaving by the back button ends here.
    if (!select_) return;
    tween(*select_).to({.y = _H * 1.5F}, 200ms, inExpo);
    if (select_->slide) select_->slide->remove();
}

}  // namespace scenes
