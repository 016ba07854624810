/*
 * Draws a fading trail behind the finger that the scene is tracking. follow sets the anchor where
 * the touch begins, and whenever the finger is far enough from it draws a segment between the two
 * and moves the anchor up to the finger. Shorter moves leave the anchor alone, so a slow drag adds
 * up until it draws.
 */
#include "scenes/earlier/arcade/older_trail.hpp"

#include "play/rules.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kLongerThan = 60;
constexpr Color kTint = rgb(255, 255, 255, 120);

Image& segment(Group& layer, std::string_view file, float side, Vec2 centre, float angle) {
    Image& piece = at(createImage(layer, file, side, side), centre.x, centre.y);
    piece.setRotation(angle);
    piece.setAlpha(0.1F);
    piece.setScale(0.1F);
    piece.setTint(kTint);
    return piece;
}

}  // namespace

OlderTrail::OlderTrail(Scene& scene, Group& layer)
    : scene_(scene),
      layer_(layer),
      listener_(scene.onScreenTouch([this](const Touch& touch) { follow(touch); })) {}

void OlderTrail::follow(const Touch& touch) {
    if (scene_.touchEvent != touch.id) return;
    if (touch.began()) {
        anchor_ = touch.position;
        return;
    }
    if (!touch.moved()) return;
    const Vec2 stride = touch.position - anchor_;
    // Rounding down comes before both limits: a stretch of 20.9 counts as 20 and draws nothing,
    // and one of 60.9 is still short.
    const float d = std::floor(stride.length());
    if (d <= 20) return;
    angle_ = play::headingOf(stride);
    const Vec2 centre = (anchor_ + touch.position) / 2;
    if (d > kLongerThan) {
        drawLong(centre, stride, d);
    } else {
        drawShort(centre, stride, d);
    }
    anchor_ = touch.position;
}

void OlderTrail::drawShort(Vec2 centre, Vec2 stride, float length) {
    Image& piece = segment(layer_, "ambience/line_2.png", length / 2, centre, angle_);
    // A stretch of 30 drifts 120 further on, while a long one goes only half its own length.
    const Vec2 end = centre + stride * 4;
    tween(piece)
        .to({.x = end.x, .y = end.y, .xScale = 1 - 1 / length, .alpha = 0}, 600ms, outQuad)
        .thenRemove();
    // Both phases together last the 600 ms after which the first tween removes the piece. The
    // length is at least 21 here, so the division holds.
    tween(piece).to({.yScale = 1 - 1 / length}, 300ms).to({.xScale = 0.3, .yScale = 0.2}, 300ms);
    tween(piece).to({.alpha = 0.6}, 300ms).to({.alpha = 0}, 300ms);
}

void OlderTrail::drawLong(Vec2 centre, Vec2 stride, float length) {
    Image& piece = segment(layer_, "ambience/line_1.png", length, centre, angle_);
    const Vec2 end = centre + stride / 2;
    tween(piece).to({.x = end.x, .y = end.y, .alpha = 0}, 600ms).thenRemove();
    tween(piece).to({.scale = 1}, 300ms).to({.scale = 2}, 300ms, inQuad);
    tween(piece).to({.alpha = 0.4}, 300ms).to({.alpha = 0}, 300ms);
}

}  // namespace scenes
