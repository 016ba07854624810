#include "scenes/earlier/menus/line_controls.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "scenes/earlier/menus/ambience_layers.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;
constexpr Size kCard{100, 150};
constexpr float kCardX = 75;
constexpr float kMargin = 5;

}  // namespace

LineControls::LineControls(Group& parent, const SwellButtons& buttons, engine::Rect& lines,
                           Triple& colour, std::function<void()> closed)
    : Group(parent),
      _W(runtime().screen().width),
      _H(runtime().screen().height),
      closed_(std::move(closed)) {
    creaImmagineTrasparente(*this);
    back_ = &at(createImage(*this, "ambience/tasto_back.png", 75, 75), -40, 40);
    panel_ = &add<ColorPanel>(4, colour, lines);
    panel_->setPosition(_W / 2, -panel_->scaledHeight() / 2 - kMargin);

    // At mid-height the second card would hide the goal: it stands over the crossbar, which the
    // goal pictures draw at about mid-height, and both cards shrink where it would not fit there
    // beside the panel.
    const float panelRight = _W / 2 + panel_->scaledWidth() / 2;
    const float fit = std::min({1.0F, (_H / 2 - 15) / kCard.height,
                                2 * (_W - kCardX - kMargin - panelRight) / kCard.width});
    mask1_button_ = &at(add<Group>(), -kCard.width / 2, _H / 2);
    mask2_button_ = &at(add<Group>(), _W + kCard.width / 2, _H / 2 - 10 - fit * kCard.height / 2);
    for (const auto& [holder, pattern] :
         {std::pair{mask1_button_, 1}, std::pair{mask2_button_, 2}}) {
        holder->setScale(fit);
        Image& card = createImage(*holder, fmt::format("ambience/linee_button{}.png", pattern),
                                  kCard.width, kCard.height);
        buttons.arm(card, Press::TwiceOnRelease, [this, &lines, pattern] {
            lines.setMask(fmt::format("ambience/linee_campo_mask_{}.png", pattern),
                          stretchOver({_W, _H}));
        });
    }
    // Without this the line controls, once open, could never be left.
    buttons.arm(*back_, Press::OnRelease, [this] { close(); });
    // Over the cards, as it was built after them.
    panel_->toFront();
}

void LineControls::open() {
    tween(*back_).to({.x = 40}, kSlide);
    tween(*mask1_button_).to({.x = kCardX}, kSlide);
    tween(*mask2_button_).to({.x = _W - kCardX}, kSlide);
    // Clear of the screen's edge.
    tween(*panel_).to({.y = panel_->scaledHeight() / 2 + kMargin}, kSlide);
}

void LineControls::close() {
    tween(*back_).to({.x = -40}, kSlide);
    tween(*mask1_button_).to({.x = -kCard.width / 2}, kSlide);
    tween(*mask2_button_).to({.x = _W + kCard.width / 2}, kSlide);
    tween(*panel_).to({.y = -panel_->scaledHeight() / 2 - kMargin}, kSlide);
    closed_();
}

}  // namespace scenes
