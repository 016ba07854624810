/*
 * Builds the countdown and the final whistle as chains of timed tweens on pictures and texts that
 * remove themselves at the end. Both start their figures through stamp(), which hides a node at
 * double size and brings it down to normal, and both run the caller's callback from inside the
 * chain.
 */
#include "play/whistles.hpp"

#include "kit/texts.hpp"

namespace play {
namespace {

using namespace kit;

constexpr const char* kStartSound = "fischio.mp3";
constexpr const char* kFinalSound = "fischio_finale.mp3";

/// Comes down onto the middle of the screen.
Tween stamp(const Scene& scene, Node& node, Millis delay, Millis duration) {
    // Hidden from the start, because countDown() creates all its figures at once and each must
    // stay unseen through its delay.
    hidden(at(node, scene._W / 2, scene._H / 2)).setScale(2);
    return tween(node).wait(delay).to({.scale = 1, .alpha = 1}, duration);
}

Image& whistle(Scene& scene, Size size = kWhistleSize) {
    return createImage(scene, "fischietto.png", size.width, size.height);
}

}  // namespace

void preloadWhistles(Scene& scene) {
    scene.runtime().audio().preload(kStartSound);
    scene.runtime().audio().preload(kFinalSound);
}

void countDown(Scene& scene, std::function<void()> onDone, std::function<void()> blow,
               Size whistleSize) {
    const Pose gone{.scale = 0.6, .alpha = 0};
    Millis delay = 0ms;
    for (const char* figure : {"3", "2", "1"}) {
        TextObject& text = creaTextGoal(scene, figure, 100, rgb(222, 194, 88));
        stamp(scene, text, delay, 100ms).to(gone, 900ms).thenRemove();
        // The figures start at 0, 1 and 2 s and last 100 + 900 ms each, so none overlap; the
        // whistle lands from 3 s, sounds at 3.1 s and calls onDone at 3.7 s.
        delay += 1s;
    }
    Image& fischio = whistle(scene, whistleSize);
    stamp(scene, fischio, delay, 100ms)
        .then([&scene, blow = std::move(blow)] { blow ? blow() : scene.playEffect(kStartSound); })
        .to(gone, 600ms)
        .then(std::move(onDone))
        .thenRemove();
}

Tween threeBlasts(Tween legs) {
    return legs.to({.scale = 1.1}, 100ms)
        .to({.scale = 1}, 400ms)
        .to({.scale = 1.1}, 100ms)
        .to({.scale = 1}, 400ms)
        .to({.scale = 1.1}, 100ms)
        .to({.scale = 1.15}, 300ms);
}

void finalWhistle(Scene& scene, std::function<void()> onOver) {
    Image& fischio = whistle(scene);
    threeBlasts(stamp(scene, fischio, 0ms, 200ms).then([&scene] { scene.playEffect(kFinalSound); }))
        .then(std::move(onOver))
        .to({.x = -fischio.width() / 2, .alpha = 0}, 200ms)
        .thenRemove();
}

}  // namespace play
