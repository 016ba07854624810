#include "kit/ball_looks.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

constexpr float kMaskDiameter = 90;

/// Adds the shading and cuts the ball to its theme's outline.
Image& shadeAndMask(Group& ball, int theme, float diameter) {
    ball.setMask(fmt::format("mask_ball_{}.png", theme), diameter / kMaskDiameter);
    Image& shading = createImage(ball, "ombra_palla.png", diameter, diameter);
    shading.setAlpha(0.4F);
    return shading;
}

}  // namespace

BallLook::BallLook(Group& parent, int theme)
    : Gruppo(parent),
      back(createImage(*this, fmt::format("ball_{}.png", theme), 30, 30)),
      back2(hidden(createImage(*this, "ball_error.png", 30, 30))),
      om(shadeAndMask(*this, theme, 30)) {}

MapBall::MapBall(Group& parent, int theme)
    : Gruppo(parent),
      back(createImage(*this, fmt::format("ball_{}_mappa.png", theme), 40, 40)),
      om(shadeAndMask(*this, theme, 40)) {}

BallLook& creaPallinaFake(Group& parent, float x, float y, int theme, bool errorBall) {
    auto& ball = at(parent.add<BallLook>(theme), x, y);
    ball.back2.setAlpha(errorBall ? 1 : 0);
    return ball;
}

MapBall& creaPallaMappa(Group& parent, int theme) {
    return parent.add<MapBall>(theme);
}

}  // namespace kit
