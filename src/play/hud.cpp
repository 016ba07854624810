/*
 * Moves the score, the limit and the pause button between their places in play and hiding places
 * past the edges. The constructor leaves them hidden, so `occupaSchermo` must run before they are
 * seen.
 */
#include "play/hud.hpp"

namespace play {
namespace {

constexpr float kMargin = 5;
constexpr float kButtonSize = 50;

Vec2 buttonHidingPlace(Size screen) {
    // On a screen 480 wide the centre goes from (450, 30) to (550, -70).
    return pauseButtonPlace(screen).centre() + Vec2{100, -100};
}

float hidingPlace(const Node& piece) {
    // Meant for a piece anchored at its left edge: one 80 wide starts at -120 and ends at -40,
    // wholly off the screen.
    return -1.5F * piece.scaledWidth();
}

/// A later slide outlasts an earlier one, and so has the last word.
void slide(Node& piece, const Pose& target) {
    tween(piece).to(target, 300ms);
}

}  // namespace

Box pauseButtonPlace(Size screen) {
    return Box::around({screen.width - 30, 30}, {kButtonSize, kButtonSize});
}

Hud::Hud(Scene& scene, Node& scoreGroup, float scoreTop, Node& time, float timeGap)
    : pausa(createImage(scene, "tasto_pausa.png", kButtonSize, kButtonSize)),
      scene_(scene),
      scoreGroup_(scoreGroup),
      time_(time) {
    pausa.setPosition(buttonHidingPlace(scene.runtime().screen()));
    scoreGroup.setAnchor(0, 0);
    scoreGroup.setPosition(hidingPlace(scoreGroup), scoreTop);
    // Shrunk before its hiding place is worked out, which depends on the scaled width.
    shrinkToWidth(time, scene._W - 2 * kMargin);
    time.setAnchor(0, 1);
    time.setPosition(hidingPlace(time), scene._H - timeGap);
}

void Hud::occupaSchermo() {
    const Vec2 button = pauseButtonPlace(scene_.runtime().screen()).centre();
    slide(scoreGroup_, {.x = kMargin});
    slide(time_, {.x = kMargin});
    slide(pausa, {.x = button.x, .y = button.y});
}

void Hud::liberaSchermo() {
    const Vec2 button = buttonHidingPlace(scene_.runtime().screen());
    // Worked out anew, as the score's width may have changed since it came in.
    slide(scoreGroup_, {.x = hidingPlace(scoreGroup_)});
    slide(time_, {.x = hidingPlace(time_)});
    slide(pausa, {.x = button.x, .y = button.y});
}

}  // namespace play
