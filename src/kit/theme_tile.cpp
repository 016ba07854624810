#include "kit/theme_tile.hpp"

#include <fmt/core.h>

#include "kit/popup.hpp"

namespace kit {
namespace {

constexpr float kFrameWidth = 70;

}  // namespace

ThemeTile::ThemeTile(Group& parent, int theme, bool unlocked)
    : Gruppo(parent),
      tema(theme),
      sb(unlocked),
      back(creaRect(*this, kFrameWidth, kFrameWidth * _H / _W, kWhite.withAlpha(0.6F))) {
    const Vec2 centre = back.box().centre();
    Image& foto = themeThumbnail(*this, theme, 62);
    foto.setPosition(centre);
    if (unlocked) return;
    add<Rect>(foto.width(), foto.height(), kBlack.withAlpha(0.7F)).setPosition(centre);
    at(createImage(*this, "lock.png", 30, 30), centre.x, centre.y).setAlpha(0.9F);
}

void ThemeTile::choose() {
    back.setFill(app_color);
    back.setScale(1.1F);
}

void ThemeTile::unchoose(float alpha) {
    back.setFill(kWhite.withAlpha(alpha));
    back.setScale(1);
}

ThemeTile& creaSelTema(Group& parent, int theme, bool unlocked) {
    return parent.add<ThemeTile>(theme, unlocked);
}

Image& themeThumbnail(Group& parent, int theme, float width) {
    const Size screen = parent.runtime().screen();
    return createImage(parent, fmt::format("background_{}_min.png", theme), width,
                       width * screen.height / screen.width);
}

void explainLockedTheme(Scene& scene) {
    scene.openPopup([&scene]() -> PopUp& {
        const data::TestiVari texts = scene.game.db.get_testi_vari(scene.language);
        return creaSemplicePopup(scene, texts.bloccato, texts.bloccato_desc);
    });
}

}  // namespace kit
