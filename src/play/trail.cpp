/*
 * Draws the tracked finger's path as pictures that drift ahead, grow and fade. It only reads
 * touchEvent, so the finger must be claimed before this listener hears it go down, or start_ keeps
 * an older place.
 */
#include "play/trail.hpp"

namespace play {

Trail::Trail(Scene& scene, Group& layer, TrailStyle style)
    : scene_(scene),
      layer_(layer),
      style_(style),
      listener_(scene.onScreenTouch([this](const Touch& touch) { follow(touch); })) {}

void Trail::follow(const Touch& touch) {
    if (!scene_.touchEvent || *scene_.touchEvent != touch.id) return;
    if (touch.began()) {
        point_ = start_ = touch.position;
    } else if (touch.moved()) {
        // Drawn before point_ moves on, as the piece is centred between the finger and its
        // previous place.
        drawPiece(touch.position);
        point_ = touch.position;
    }
}

void Trail::drawPiece(Vec2 finger) {
    const Vec2 stride = finger - start_;
    const float d = std::floor(stride.length());
    if (d <= 20) return;
    angle_ = headingOf(stride);
    start_ = finger;

    Image& piece = createImage(layer_, "line_2.png", 0.8F * d, 0.8F * d);
    piece.setPosition((finger + point_) / 2);
    piece.setRotation(angle_);
    piece.setAlpha(0.1F);
    piece.setScale(0.1F);
    const Vec2 end = piece.position() + stride * 2.5F;
    // The piece goes when the drift ends, even if its fade is still running.
    tween(piece).to({.x = end.x, .y = end.y}, 600ms, style_.drift).thenRemove();
    // d is at least 21 here, so 1 / d takes off less than 0.05.
    tween(piece).to({.scale = style_.scale - 1 / d, .alpha = 0.6}, style_.grow, style_.growing);
    tween(piece)
        .wait(style_.fadeAfter)
        .to({.xScale = style_.fadeXScale, .yScale = style_.fadeYScale, .alpha = 0}, style_.fade,
            style_.fading);
}

}  // namespace play
