/*
 * Slides the button from above the screen to y 30, and up to -120 on leaving.
 */
#include "scenes/menus/back_button.hpp"

namespace scenes {

using namespace kit;

constexpr float kRestingY = 30;

BackButton::BackButton(Group& parent) : Image(parent, "tasto_back.png", 50, 50) {
    setPosition(30, -30);
    tween(*this).to({.y = kRestingY}, 50ms);
}

void BackButton::leave() {
    tween(*this).to({.y = kRestingY - 150}, 150ms);
}

}  // namespace scenes
