/*
 * Lays out a title and three labelled sliders from measured text, frames them and scales the
 * result to the screen. Each row starts from the bottom of the one above it, the frame is sized
 * from the last row, and the fit needs the finished panel, so the constructor's steps must keep
 * their order.
 */
#include "scenes/earlier/menus/color_panel.hpp"

#include <fmt/core.h>

#include "engine/text.hpp"
#include "kit/panel.hpp"
#include "kit/texts.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kWidth = 380;
constexpr float kLabelLeft = 19;
constexpr float kLabelGap = 20;
constexpr float kSize = 24;

engine::Text& label(Group& panel, const std::string& text) {
    auto& shown = systemText(panel, text, kSize);
    shown.setAnchor(0, 0);
    return shown;
}

}  // namespace

// The slider callback keeps a reference to `target`, so that rectangle must outlive the panel's
// sliders.
ColorPanel::ColorPanel(Group& parent, int k, Triple& color, engine::Rect& target)
    : Gruppo(parent),
      sliders_(color, [&target](std::span<const float> shown) { target.setFill(colorOf(shown)); }) {
    auto& title = label(*this, fmt::format("Color {}", k));
    title.setPosition(190 - title.width() / 2, 11);
    std::array<engine::Text*, 3> labels{&label(*this, "Red:"), &label(*this, "Green:"),
                                        &label(*this, "Blue:")};
    float top = title.box().bottom;
    for (engine::Text* row : labels) {
        row->setPosition(kLabelLeft, top);
        top = row->box().bottom + kLabelGap;
    }
    // The sliders share one left edge, taken from the green label's width.
    const float sliderLeft = kLabelLeft + labels[1]->width() + 10;
    for (const engine::Text* row : labels) {
        const engine::Box box = row->box();
        // The rounded look of this editor, where the kit's pickers have the flat one.
        sliders_.add(*this, kWidth - sliderLeft - kLabelLeft, SliderLook::Ios, kColourScale)
            .setPosition(sliderLeft, box.centre().y - box.height() / 4);
    }
    // The frame can be sized only after the rows are placed, so it is created last and then sent
    // behind them.
    creaBackColor2(*this, kWidth, labels[2]->box().bottom + kLabelGap).toBack();
    fit();
}

void ColorPanel::fit() {
    const float screenW = _W;
    if (width() > screenW / 2 - 20) setScale((screenW / 2 - 20) / width());
    if (2 * scaledHeight() > _H - 85) setScale((_H / 2 - 85) / scaledHeight());
}

}  // namespace scenes
