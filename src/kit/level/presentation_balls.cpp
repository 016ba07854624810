/*
 * Makes decorative balls, with the shading, shadows and target that go with them. A
 * PresentationBall stacks its colour layers, then the 3D picture, then the shading, and keeps the
 * colours and layers for its owner to use. The creator functions fix the sizes and place the
 * result, while a MenuBall remembers where it was placed as its home.
 */
#include "kit/level/presentation_balls.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/ball_looks.hpp"

namespace kit {

PresentationBall::PresentationBall(Group& parent, float diameter, int patternA, int patternB,
                                   const BallColors& colors)
    : Gruppo(parent), tab(colors) {
    layers = paintAlbumLayers(*this, {patternA, patternB, colors}, diameter);
    createImage(*this, "ball_3d.png", diameter, diameter);
    om = &createImage(*this, "ball_om_g.png", diameter, diameter);
}

BallColors storedBallColors(const data::Database& db) {
    BallColors colors;
    // With nothing stored, `colors` keeps its defaults. Otherwise each stored colour overwrites
    // one slot in order, so there may be no more than three.
    if (const auto stored = db.maskColors()) {
        std::ranges::transform(*stored, colors.begin(), [](const data::MaskColor& color) {
            return rgb(color.red, color.green, color.blue);
        });
    }
    return colors;
}

PresentationBall& creaPallinaPres(Group& parent, float x, float y, int patternA, int patternB,
                                  const BallColors& colors) {
    return at(parent.add<PresentationBall>(80, patternA, patternB, colors), x, y);
}

PresentationBall& creaPallinaPres2(Group& parent, float x, float y, int patternA, int patternB,
                                   const BallColors& colors) {
    return at(parent.add<PresentationBall>(200, patternA, patternB, colors), x, y);
}

MenuBall::MenuBall(Group& parent, float x, float y, std::string_view kind)
    : Image(parent, fmt::format("ball_{}.png", kind), 70, 70),
      xiniz(x),
      yiniz(y),
      mov(static_cast<float>(runtime().decorRandom().between(0, 12))) {
    setPosition(x, y);
}

MenuBall& creaPallina2(Group& parent, float x, float y, int kind) {
    // The number only ends up in the file name: kind 3 loads ball_3.png.
    return creaPallina2(parent, x, y, std::to_string(kind));
}

MenuBall& creaPallina2(Group& parent, float x, float y, std::string_view kind) {
    return parent.add<MenuBall>(x, y, kind);
}

Image& creaOmbra(Group& parent, float x, float y) {
    return at(createImage(parent, "ball_om.png", 30, 30), x, y);
}

Image& creaOmbra2(Group& parent, float x, float y) {
    return at(createImage(parent, "ball_om.png", 70, 70), x, y);
}

Image& creaOmbraTerreno(Group& parent, float x) {
    const float height = parent.runtime().screen().height;
    // Sits a little over a fifth of the screen's height above the bottom: at 320 high, y is about
    // 255.
    return at(createImage(parent, "ball_om_terra.png", 35, 24), x, height - height / 4.9F);
}

Image& creaOmbraTerreno2(Group& parent, float x, float y) {
    return at(createImage(parent, "ball_om_terra.png", 90, 50), x, y + 23);
}

Image& creaTarget(Group& parent, float x, float y) {
    return hidden(at(parent.add<Image>("target.png"), x, y));
}

}  // namespace kit
