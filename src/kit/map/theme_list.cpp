/*
 * Stacks the theme tiles in a vertical slider, the unlocked ones first, and keeps one of them
 * chosen. A tap on an unlocked tile moves the choice to it, while a locked one only brings up an
 * explanation.
 */
#include "kit/map/theme_list.hpp"

namespace kit {

ThemeList::ThemeList(Group& parent, Scene& scene, float height)
    : Slider(parent, scene, Axis::Vertical, kWidth, height), scene_(scene) {
    constexpr float kGap = 5;
    float top = kGap;
    for (const data::Tema& tema : data::unlockedFirst(scene.game.db.get_temi())) {
        ThemeTile& tile = creaSelTema(sl, tema.num, tema.sbloccato);
        tile.setTopLeft(kGap, top);
        top += tile.height() + kGap;
        addRow(tile, {.entry = RowPress::Entry::StopsList,
                      .threshold = std::sqrt(40.0F),
                      .show = swellWhenPressed(tile),
                      .onTap = [this, &tile] { toccoTema(tile); }});
        tab_.push_back(&tile);
    }
    creaRect(sl, kWidth, top).toBack();
    if (tab_.empty()) return;
    tab_.front()->choose();
    chosen_ = tab_.front()->tema;
}

void ThemeList::toccoTema(ThemeTile& tile) {
    scene_.click();
    if (!tile.sb) {
        explainLockedTheme(scene_);
        return;
    }
    // The tapped tile is reset with the others, so `choose` has to come after the loop.
    for (ThemeTile* other : tab_) other->unchoose(0.45F);
    tile.choose();
    chosen_ = tile.tema;
}

}  // namespace kit
