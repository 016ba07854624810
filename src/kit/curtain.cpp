/*
 * Slides a scene's loading picture away on entry and back on exit, then changes scene. The exit is
 * one tween chain, whose second wait gives the overlay time to fade in before the change.
 */
#include "kit/curtain.hpp"

namespace kit {

Curtain::Curtain(Group& parent, Scene& scene)
    : Image(parent, "Loading.png", scene._W, scene._H), scene_(scene) {
    setPosition(scene._W / 2, scene._H / 2);
}

void Curtain::raise(float y) {
    scene_.game.loading.setAlpha(0);
    rising_ = tween(*this).to({.y = y}, 300ms);
}

void Curtain::leave(Departure departure) {
    scene_.levelT = Layer::Busy;
    if (std::exchange(leaving_, true)) return;
    // Otherwise a curtain still rising would compete for y with the slide down.
    rising_.cancel();
    constexpr Millis kFade = 50ms;
    tween(*this)
        .wait(departure.delay)
        .to({.y = departure.y.value_or(scene_._H / 2)}, departure.slide)
        .wait(departure.pause)
        .then([this, kFade] { tween(scene_.game.loading).to({.alpha = 1}, kFade); })
        .wait(kFade)
        .then([this, departure] {
            if (departure.lastly) departure.lastly();
            runtime().scenes().change(departure.scene);
        });
}

}  // namespace kit
