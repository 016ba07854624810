/*
 * Draws a state on the world map, as a picture and as a marker with a ball or a lock. Sizes and
 * places are fractions, of the screen for the picture and of the picture for `placeOn`.
 */
#include "kit/map/state_marker.hpp"

#include "engine/runtime.hpp"
#include "kit/ball_looks.hpp"

namespace kit {
namespace {

Node& ballOrLock(Group& marker, int theme, bool unlocked) {
    if (unlocked) return creaPallaMappa(marker, theme);
    return createImage(marker, "lock.png", 40, 40);
}

}  // namespace

StateMarker::StateMarker(Group& parent, int theme, bool unlocked)
    : Group(parent),
      cerchi2(createImage(*this, unlocked ? "back_palla_mappa.png" : "ombra_lock.png", 44, 44)),
      ball(ballOrLock(*this, theme, unlocked)) {
    at(cerchi2, 0, 1).setAlpha(kRingAlpha);
    ball.setPosition(0, -3);
}

Image& statePicture(Group& parent, const data::StatoPercorso& state) {
    const auto [width, height] = parent.runtime().screen();
    return at(createImage(parent, state.file + ".png", state.width * width, state.height * height),
              state.x * width, state.y * height);
}

// In a picture that spans 100 to 200, an `x` of 0.25 gives 125.
Vec2 placeOn(const Box& picture, float x, float y) {
    return {picture.left + x * picture.width(), picture.top + y * picture.height()};
}

}  // namespace kit
