/*
 * Builds three markers in a row and animates them by number. Each is an unlit picture with a lit
 * one over it, hidden until its error comes; the first two also have a pair of rings that burst
 * when the error is taken back.
 */
#include "play/error_marks.hpp"

namespace play {

using namespace kit;

ErrorMarks::ErrorMarks(Group& layer, float height, const FixedSounds& sounds, int channel,
                       const ErrorMarksLook& look)
    : sounds_(sounds), channel_(channel) {
    const float y = height - look.inset;
    for (int i = 0; i < 3; ++i) {
        // With the default look the markers stand at x 18, 54 and 90.
        const float x = look.inset + static_cast<float>(i) * look.spacing;
        markers_.push_back(
            {at(createImage(layer, "ball_error_off.png", look.size, look.size), x, y)});
    }
    for (Marker& marker : markers_) {
        marker.on =
            &at(createImage(layer, look.lit, look.litSize, look.litSize), marker.off.x(), y);
        marker.on->setAlpha(0);
        marker.on->setScale(0.1F);
    }
    // Only the first two can be given back.
    for (std::size_t i = 0; i < 2; ++i) {
        Marker& marker = markers_[i];
        marker.c1 = &at(createImage(layer, "cerchio1.png", look.innerRing, look.innerRing),
                        marker.off.x(), y);
        marker.c1->setScale(0.3F);
        marker.c1->setAlpha(0);
        marker.c2 = &at(createImage(layer, "cerchio2.png", look.outerRing, look.outerRing),
                        marker.off.x(), y);
        marker.c2->setScale(0.1F);
        marker.c2->setAlpha(0);
    }
}

// A number other than 2 or 3 lights the first marker.
void ErrorMarks::light(int n) {
    const std::size_t index = n == 2 || n == 3 ? static_cast<std::size_t>(n - 1) : 0;
    sounds_.play("error", channel_);
    tween(*markers_[index].on).to({.scale = 1.4, .alpha = 1}, 200ms).to({.scale = 1}, 100ms);
}

// Chooses between the first two markers only, and those have rings, so the ring pointers are set
// here.
void ErrorMarks::giveBack(int errors) {
    const Marker& marker = markers_[errors == 2 ? 1 : 0];
    sounds_.play("error_off", channel_);
    marker.c1->setAlpha(1);
    marker.c2->setAlpha(1);
    tween(*marker.on).to({.scale = 1.4, .alpha = 1}, 100ms).to({.scale = 0.1, .alpha = 0}, 150ms);
    // The scale returns to its start once the ring has faded, so that the next burst grows from
    // small again.
    tween(*marker.c1).to({.scale = 1}, 300ms).to({.alpha = 0}, 50ms).then([&c1 = *marker.c1] {
        c1.setScale(0.3F);
    });
    tween(*marker.c2).to({.scale = 1.4}, 250ms).to({.alpha = 0}, 50ms).then([&c2 = *marker.c2] {
        c2.setScale(0.1F);
    });
}

std::vector<engine::Node*> ErrorMarks::pieces() {
    std::vector<engine::Node*> all;
    for (Marker& marker : markers_) all.push_back(&marker.off);
    for (Marker& marker : markers_) all.push_back(marker.on);
    for (Marker& marker : markers_) {
        // The third marker has no rings, which makes 3 + 3 + 4 = 10 pieces in all.
        if (marker.c1) all.insert(all.end(), {marker.c1, marker.c2});
    }
    return all;
}

}  // namespace play
