/*
 * Builds balls as stacks of pictures and masked rectangles, each layer added over the last. The
 * alternative held by the skin variant decides what lies at the bottom and whether the whole group
 * gets a mask; faint shading goes on top in both cases. The factories at the end add such looks to
 * a parent.
 */
#include "kit/ball_looks.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

constexpr float kMaskDiameter = 90;

Image& skinOrAlbum(Group& ball, const BallSkin& skin, float diameter) {
    if (const auto* album = std::get_if<AlbumPatterns>(&skin)) {
        paintAlbumLayers(ball, *album, diameter);
        return createImage(ball, "ball_3d.png", diameter, diameter);
    }
    return createImage(ball, std::get<SkinPictures>(skin).skin, diameter, diameter);
}

/// Adds the shading and cuts a skin to its outline; album layers are round already.
Image& shadeAndMask(Group& ball, const BallSkin& skin, float diameter) {
    if (const auto* pictures = std::get_if<SkinPictures>(&skin)) {
        // The scale fits the mask to the ball: at 30 across it is 30 / 90, a third.
        ball.setMask(pictures->mask, diameter / kMaskDiameter);
    }
    Image& shading = createImage(ball, "ombra_palla.png", diameter, diameter);
    shading.setAlpha(0.4F);
    return shading;
}

}  // namespace

std::array<Rect*, 3> paintAlbumLayers(Group& ball, const AlbumPatterns& album, float diameter) {
    const auto paint = [&](Color color, std::string_view mask) {
        constexpr float kPatternDiameter = 200;
        Rect& layer = ball.add<Rect>(diameter, diameter, color);
        layer.setMask(mask, diameter / kPatternDiameter);
        return &layer;
    };
    paint(kBlack, "ball_mask.png");
    // Braced initialisers run left to right, so the layers stack in colour order over the black
    // base.
    return {paint(album.colors[0], "ball_mask1.png"),
            paint(album.colors[1], fmt::format("ball_mask{}.png", album.mask1)),
            paint(album.colors[2], fmt::format("ball_mask{}.png", album.mask2))};
}

SkinPictures themeSkin(int theme) {
    return {fmt::format("ball_{}.png", theme), fmt::format("mask_ball_{}.png", theme)};
}

BallLook::BallLook(Group& parent, int theme) : BallLook(parent, themeSkin(theme)) {}

// Members are initialised in their declared order, which is also the stacking order, so moving a
// declaration in the class would reorder the layers.
BallLook::BallLook(Group& parent, const BallSkin& skin)
    : Gruppo(parent),
      back(skinOrAlbum(*this, skin, 30)),
      back2(hidden(createImage(*this, "ball_error.png", 30, 30))),
      om(shadeAndMask(*this, skin, 30)) {}

MapBall::MapBall(Group& parent, int theme)
    : Gruppo(parent),
      back(createImage(*this, fmt::format("ball_{}_mappa.png", theme), 40, 40)),
      om(shadeAndMask(*this, themeSkin(theme), 40)) {}

BallLook& creaPallinaFake(Group& parent, float x, float y, int theme, bool errorBall) {
    auto& ball = at(parent.add<BallLook>(theme), x, y);
    // The error picture is already in the stack at alpha 0, so showing it needs no new layer.
    ball.back2.setAlpha(errorBall ? 1 : 0);
    return ball;
}

MapBall& creaPallaMappa(Group& parent, int theme) {
    return parent.add<MapBall>(theme);
}

}  // namespace kit
