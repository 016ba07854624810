/*
 * Plays the opening count and the final whistle as chains of tweens that end in a callback. Both
 * functions return at once, and the sounds are captured by reference, so they must outlive the
 * animation.
 */
#include "play/countdown.hpp"

#include "play/whistles.hpp"

namespace play {
namespace {

using namespace kit;

constexpr const char* kStartWhistle = "fischio";
constexpr const char* kFinalWhistle = "fischio_finale";

// Starts hidden, centred and at double size, ready to shrink into view.
Image& stamped(Scene& scene, std::string_view file, float width, float height) {
    Image& picture = hidden(createImage(scene, file, width, height));
    picture.setPosition(scene._W / 2, scene._H / 2);
    picture.setScale(2);
    return picture;
}

}  // namespace

void pictureCountDown(Scene& scene, const FixedSounds& sounds, int channel,
                      std::function<void()> onDone) {
    sounds.preload(kStartWhistle);
    const Pose gone{.scale = 0.6, .alpha = 0};
    const Pose landed{.scale = 1, .alpha = 1};
    // Each digit lasts 100 + 900 ms, so with waits of 0, 1 and 2 s they follow without overlap.
    // The whistle picture starts at 3 s, sounds at 3.1 s, and onDone runs at 3.7 s.
    Millis delay = 0ms;
    for (const char* digit : {"ambience/3_2.png", "ambience/2_2.png", "ambience/1_2.png"}) {
        tween(stamped(scene, digit, 80, 98))
            .wait(delay)
            .to(landed, 100ms)
            .to(gone, 900ms)
            .thenRemove();
        delay += 1s;
    }
    tween(stamped(scene, "fischietto.png", 200, 140))
        .wait(delay)
        .to(landed, 100ms)
        .then([&sounds, channel] { sounds.play(kStartWhistle, channel); })
        .to(gone, 600ms)
        .then(std::move(onDone))
        .thenRemove();
}

// The sound starts once the node has reached full size, and onOver runs after the 200 ms move to
// away.
void pulseFinalWhistle(Node& fischio, const FixedSounds& sounds, int channel,
                       std::function<void()> onOver, const Pose& away) {
    sounds.preload(kFinalWhistle);
    threeBlasts(tween(fischio).to({.scale = 1, .alpha = 1}, 200ms).then([&sounds, channel] {
        sounds.play(kFinalWhistle, channel);
    }))
        .to(away, 200ms)
        .then(std::move(onOver));
}

}  // namespace play
