#pragma once

#include "kit/texts.hpp"
#include "play/rules.hpp"

namespace play {

/// How a kick's flash looks as it starts.
struct HitMarkLook {
    float size = 60;
    float alpha = 0.7F;
};
inline constexpr HitMarkLook kSwipeHitMark{.size = 40, .alpha = 0.9F};

/// The flash of a kick, drawn into `layer` where the finger met the ball.
void hitMark(Group& layer, Vec2 place, float angle, HitMarkLook look = {});

/// The layer of trails, fire and the multiplier, in screen coordinates. Nothing in it can change
/// the outcome of a game.
class Effects : public Group {
public:
    explicit Effects(Group& parent);

    /// One piece of the finger's trail, which drifts on along `stride`.
    void trail(Vec2 place, Vec2 stride);
    /// The flash of a kick.
    void hitMark(Vec2 place, float angle);

    /// One frame of a burning ball. Its smoke is at its thickest `smokeRange` above `kFireSpeed`.
    void burn(const Ball& ball, float heading, float smokeRange);
    void putOutFire() { sm3_.setAlpha(0); }

    /// Flies the label to its place under the pause button.
    void showMultiplier(int multiplier, Vec2 from);
    void hideMultiplier() { perdue_.setAlpha(0); }

private:
    Image& sm3_;
    TextObject& perdue_;
    Tween flying_;
};

/// Points that float up from where they were won.
void floatPoints(Group& parent, int points, Vec2 place);
/// Any piece floats up from `place`, fading and growing, and is removed after 780 ms.
void floatUp(Node& node, Vec2 place);

}  // namespace play
