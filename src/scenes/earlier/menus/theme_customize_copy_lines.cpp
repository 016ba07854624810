#include <fmt/core.h>

#include "scenes/earlier/menus/ambience_layers.hpp"
#include "scenes/earlier/menus/theme_customize_copy.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;

}  // namespace

void ThemeCustomizeCopy::buildLineControls() {
    linee_group_ = &add<Group>();
    Group& controls = *linee_group_;
    creaImmagineTrasparente(controls);
    lineBack_ = &at(createImage(controls, "ambience/tasto_back.png", 75, 75), -40, 40);
    mask1_button_ = &at(createImage(controls, "ambience/linee_button1.png", 100, 150), -50, _H / 2);
    mask2_button_ =
        &at(createImage(controls, "ambience/linee_button2.png", 100, 150), _W + 50, _H / 2);
    for (const auto& [button, pattern] :
         {std::pair{mask1_button_, 1}, std::pair{mask2_button_, 2}}) {
        this->button(*button, Press::TwiceOnRelease, [this, pattern] {
            linee_->setMask(fmt::format("ambience/linee_campo_mask_{}.png", pattern),
                            stretchOver({_W, _H}));
        });
    }
    // Without this the line controls, once open, could never be left.
    button(*lineBack_, Press::OnRelease, [this] { closeLineControls(); });
    linePanel_ = &controls.add<ColorPanel>(4, colours_[3], *linee_);
    linePanel_->setPosition(_W / 2, -linePanel_->scaledHeight() / 2 - 5);
}

void ThemeCustomizeCopy::openLineControls() {
    attach(Dragged::Nothing);
    tween(*lineBack_).to({.x = 40}, kSlide);
    tween(*mask1_button_).to({.x = 75}, kSlide);
    tween(*mask2_button_).to({.x = _W - 75}, kSlide);
    tween(*linePanel_).to({.y = linePanel_->scaledHeight() / 2}, kSlide);
    slideTopBar(false);
}

void ThemeCustomizeCopy::closeLineControls() {
    tween(*lineBack_).to({.x = -40}, kSlide);
    tween(*mask1_button_).to({.x = -50}, kSlide);
    tween(*mask2_button_).to({.x = _W + 50}, kSlide);
    tween(*linePanel_).to({.y = -linePanel_->scaledHeight() / 2 - 5}, kSlide);
    slideTopBar(true);
    attach(Dragged::Strip);
}

}  // namespace scenes
