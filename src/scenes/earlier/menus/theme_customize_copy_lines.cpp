#include <algorithm>

#include <fmt/core.h>

#include "scenes/earlier/menus/ambience_layers.hpp"
#include "scenes/earlier/menus/theme_customize_copy.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;
constexpr Size kCard{100, 150};
constexpr float kCardX = 75;
constexpr float kMargin = 5;

}  // namespace

void ThemeCustomizeCopy::buildLineControls() {
    linee_group_ = &add<Group>();
    Group& controls = *linee_group_;
    creaImmagineTrasparente(controls);
    lineBack_ = &at(createImage(controls, "ambience/tasto_back.png", 75, 75), -40, 40);
    linePanel_ = &controls.add<ColorPanel>(4, colours_[3], *linee_);
    linePanel_->setPosition(_W / 2, -linePanel_->scaledHeight() / 2 - kMargin);

    // At mid-height the second card would hide the goal: it stands over the crossbar, which the
    // goal pictures draw at about mid-height, and both cards shrink where it would not fit there
    // beside the panel.
    const float panelRight = _W / 2 + linePanel_->scaledWidth() / 2;
    const float fit = std::min({1.0F, (_H / 2 - 15) / kCard.height,
                                2 * (_W - kCardX - kMargin - panelRight) / kCard.width});
    mask1_button_ = &at(controls.add<Group>(), -kCard.width / 2, _H / 2);
    mask2_button_ =
        &at(controls.add<Group>(), _W + kCard.width / 2, _H / 2 - 10 - fit * kCard.height / 2);
    for (const auto& [holder, pattern] :
         {std::pair{mask1_button_, 1}, std::pair{mask2_button_, 2}}) {
        holder->setScale(fit);
        Image& card = createImage(*holder, fmt::format("ambience/linee_button{}.png", pattern),
                                  kCard.width, kCard.height);
        this->button(card, Press::TwiceOnRelease, [this, pattern] {
            linee_->setMask(fmt::format("ambience/linee_campo_mask_{}.png", pattern),
                            stretchOver({_W, _H}));
        });
    }
    // Without this the line controls, once open, could never be left.
    button(*lineBack_, Press::OnRelease, [this] { closeLineControls(); });
    // Over the cards, as it was built after them.
    linePanel_->toFront();
}

void ThemeCustomizeCopy::openLineControls() {
    attach(Dragged::Nothing);
    tween(*lineBack_).to({.x = 40}, kSlide);
    tween(*mask1_button_).to({.x = kCardX}, kSlide);
    tween(*mask2_button_).to({.x = _W - kCardX}, kSlide);
    // Clear of the screen's edge.
    tween(*linePanel_).to({.y = linePanel_->scaledHeight() / 2 + kMargin}, kSlide);
    slideTopBar(false);
}

void ThemeCustomizeCopy::closeLineControls() {
    tween(*lineBack_).to({.x = -40}, kSlide);
    tween(*mask1_button_).to({.x = -kCard.width / 2}, kSlide);
    tween(*mask2_button_).to({.x = _W + kCard.width / 2}, kSlide);
    tween(*linePanel_).to({.y = -linePanel_->scaledHeight() / 2 - kMargin}, kSlide);
    slideTopBar(true);
    attach(Dragged::Strip);
}

}  // namespace scenes
