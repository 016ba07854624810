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

float componentOf(float value) {
    return 25 + 2.3F * value;
}

}  // namespace

ColorPanel::ColorPanel(Group& parent, int k, Triple& color, engine::Rect& target)
    : Gruppo(parent), color_(color), target_(target) {
    auto& title = label(*this, fmt::format("Color {}", k));
    title.setPosition(190 - title.width() / 2, 11);
    std::array<engine::Text*, 3> labels{&label(*this, "Red:"), &label(*this, "Green:"),
                                        &label(*this, "Blue:")};
    float top = title.box().bottom;
    for (engine::Text* row : labels) {
        row->setPosition(kLabelLeft, top);
        top = row->box().bottom + kLabelGap;
    }
    const float sliderLeft = kLabelLeft + labels[1]->width() + 10;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        const engine::Box row = labels[c]->box();
        auto& slider = add<ValueSlider>(kWidth - sliderLeft - kLabelLeft, SliderLook::Ios,
                                        [this, c](float value) {
                                            color_[c] = componentOf(value);
                                            target_.setFill(rgb(color_[0], color_[1], color_[2]));
                                        });
        slider.setPosition(sliderLeft, row.centre().y - row.height() / 4);
        slider.setValue((color_[c] - 25) / 2.3F);
        sliders_.push_back(&slider);
    }
    creaBackColor2(*this, kWidth, labels[2]->box().bottom + kLabelGap).toBack();
    fit();
}

void ColorPanel::fit() {
    const float screenW = _W;
    if (width() > screenW / 2 - 20) setScale((screenW / 2 - 20) / width());
    if (2 * scaledHeight() > _H - 85) setScale((_H / 2 - 85) / scaledHeight());
}

}  // namespace scenes
