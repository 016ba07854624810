/*
 * Tweens only the height: the button comes to rest at 30 and leaves to -120, above the screen's
 * top edge.
 */
#include "kit/back_button.hpp"

namespace kit {

constexpr float kRestingY = 30;

BackButton::BackButton(Group& parent, Entry entry) : Image(parent, "tasto_back.png", 50, 50) {
    setPosition(30, entry == Entry::DropsIn ? -30 : kRestingY);
    tween(*this).to({.y = kRestingY}, 50ms);
}

void BackButton::leave() {
    tween(*this).to({.y = kRestingY - 150}, 150ms);
}

}  // namespace kit
