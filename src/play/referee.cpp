/*
 * Takes a game from the opening tap through the countdown, play and pauses to its end. phase_
 * decides which requests count, while the scene's levelT bars input during the panel's slides.
 * setPlay() switches the physics, the HUD and the onPlay call together.
 */
#include "play/referee.hpp"

#include "play/whistles.hpp"

namespace play {
namespace {

Node& openingMessage(Scene& scene) {
    Group& message = at(scene.add<Group>(), scene._W / 2, scene._H / 2);
    const std::string words = scene.game.db.get_testi_vari(scene.language).initial_comunication;
    const TextObject& text =
        creaTextGoalWidth(message, words, 20, kScoreGold, scene._W / 2).centreLines();
    // Gold alone is lost on a pale sky.
    const Color plate = rgb(16, 32, 74, 200);
    // Measured from the finished text, then put behind it: a text 200 by 30 gets a plate 228 by
    // 46.
    message.add<RoundedRect>(text.scaledWidth() + 28, text.scaledHeight() + 16, 12, plate).toBack();
    return message;
}

}  // namespace

Referee::Referee(Scene& scene, Swipe& swipe, Hud& hud, Calls calls)
    : scene_(scene), swipe_(swipe), hud_(hud), calls_(std::move(calls)) {
    game::Game& game = scene.game;
    game.stopThemeSong();
    game.online.facebook.allert_on = false;
    game.online.facebook.sincronizza_band = true;
    preloadWhistles(scene);

    text_ = openingMessage(scene);

    swipe.onRelease = [this] { start(); };
    scene.onKey([this](const KeyEvent& event) { pressKey(event); });
    // The button can still be caught as it slides away after the last ball.
    scene.pressable(hud.pausa, Layer::Screen, [this] { pausaGame(); }, {.keepsLayer = true});
}

void Referee::fullTime() {
    phase_ = Phase::Over;
    setPlay(false);
}

// This does not go through setPlay(), so onPlay is not called and the HUD is not moved.
void Referee::dismiss() {
    phase_ = Phase::Over;
    scene_.levelT = Layer::Busy;
    scene_.runtime().physics().stop();
    swipe_.stop();
    if (pauseGroup_) pauseGroup_->slideOut();
}

void Referee::start() {
    // onRelease stays set after the first tap, so later swipes arrive here too and must do
    // nothing.
    if (phase_ != Phase::Ready) return;
    phase_ = Phase::Countdown;
    text_->remove();
    countDown(scene_, [this] {
        phase_ = Phase::Playing;
        // The first ball is served before the physics starts. Unlike onPlay, this call is not
        // tested and must be set.
        calls_.onKickOff();
        setPlay(true);
    });
}

void Referee::setPlay(bool on) {
    Physics& physics = scene_.runtime().physics();
    on ? physics.start() : physics.pause();
    on ? hud_.occupaSchermo() : hud_.liberaSchermo();
    if (calls_.onPlay) calls_.onPlay(on);
}

void Referee::pausaGame() {
    // After a resume the phase is Playing while the old panel still slides out; pauseGroup_ keeps
    // a second one from being built meanwhile.
    if (phase_ != Phase::Playing || pauseGroup_) return;
    phase_ = Phase::Paused;
    scene_.levelT = Layer::Busy;
    setPlay(false);
    pauseGroup_ = calls_.buildPauseGroup();
    scene_.pressable(pauseGroup_->resume, Layer::Screen, [this] { resumeGame(); });
    // Resume and the keys both need Layer::Screen, so neither works until the panel is in.
    pauseGroup_->slideIn().then([this] { scene_.levelT = Layer::Screen; });
}

void Referee::resumeGame() {
    phase_ = Phase::Playing;
    scene_.levelT = Layer::Busy;
    // Play goes on at once, while the panel is still sliding out.
    setPlay(true);
    pauseGroup_->slideOut().then([this] {
        pauseGroup_->remove();
        // Frees the screen, unless a new ball has brought a card meanwhile.
        scene_.controlloSpiegazioni();
    });
}

void Referee::pressKey(const KeyEvent& event) {
    if (!event.released || scene_.levelT != Layer::Screen) return;
    if (phase_ == Phase::Paused) {
        resumeGame();
    } else if (hud_.pauseButtonInPlace()) {
        // pausaGame() checks the phase itself, so a key released before kick-off or after the end
        // does nothing.
        pausaGame();
    }
}

}  // namespace play
