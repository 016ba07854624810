/*
 * Builds popups and moves them in and out. The scene calls `moveIn` and `moveAway` as popups cover
 * one another, while `close` ends one for good and hands control back through `controlloPopup`.
 * Leaving either way goes through `dropTo`, which fades the cover as the panel falls.
 */
#include "kit/popup.hpp"

#include "kit/panel.hpp"
#include "kit/text_button.hpp"

namespace kit {

// The darkness sits in the cover's colour, so the fades can run the node's alpha between 0 and 1
// for any `Dim`.
PopUp::PopUp(Group& parent, Scene& scene, Dim dim)
    : Group(parent),
      scene(scene),
      back_black(hidden(creaRect(*this, scene._W, scene._H, kBlack.withAlpha(dim.alpha)))),
      popG(at(creaGruppo(*this), scene._W / 2, scene._H / 2)) {}

TextObject& PopUp::addTitle(const std::string& title, float width) {
    TextObject& text = at(creaText(popG, title, 20), width / 2, 20);
    shrinkToWidth(text, width - 20);
    separator(popG, width, 40);
    return text;
}

void PopUp::addBack(float width, float height) {
    creaBackColor3(popG, width, height).toBack();
}

void PopUp::closesWith(Node& control, Exit exit) {
    scene.pressable(control, Layer::Popup, [this, exit] { close(exit); });
}

void PopUp::close(Exit exit, std::function<void()> onGone) {
    // Busy from the start, so no control acts during the slide.
    scene.levelT = Layer::Busy;
    scene.woosh();
    // Where the panel's top edge ends up. On a screen 480 high, a panel of 200 stops with its
    // centre at 340 for BelowCentre and at 580, just out of sight, for OffScreen.
    const float top = exit == Exit::OffScreen ? scene._H : scene._H / 2;
    dropTo(top + popG.height() / 2).then([this, onGone = std::move(onGone)] {
        remove();
        if (onGone) onGone();
        scene.controlloPopup();
    });
}

Tween PopUp::moveIn() {
    tween(back_black).to({.alpha = 1}, 250ms, outQuad);
    // Overshoots the centre by 10 and settles back. The two steps last 250ms together, as long as
    // the cover's fade.
    return tween(popG)
        .to({.y = scene._H / 2 - 10}, 200ms, outQuad)
        .to({.y = scene._H / 2}, 50ms, inQuad);
}

Tween PopUp::moveAway() {
    return dropTo(scene._H * 1.5F);
}

Tween PopUp::dropTo(float y) {
    tween(back_black).to({.alpha = 0}, 250ms, outQuad);
    return tween(popG).to({.y = scene._H / 2 - 10}, 50ms, outQuad).to({.y = y}, 200ms, inQuad);
}

PopUp& creaSemplicePopup(Scene& scene, const std::string& title, const std::string& message) {
    constexpr float kWidth = 250;
    auto& popup = scene.add<PopUp>(scene);
    popup.addTitle(title, kWidth);

    TextObject& text = creaTextGroup(popup.popG, message, 16, kWhite, kWidth - 20);
    // The title's rule is at 40, so the message starts 3 below it. A message 60 high has its
    // centre at 73 and its end at 103, which puts the next rule at 108.
    text.setPosition(kWidth / 2, 43 + text.text.height() / 2);
    const Rect& rule = separator(popup.popG, kWidth, 43 + text.text.height() + 5);

    TextButton& tastoCancel = at(creaTastoText(popup.popG, "Ok", {}, kWidth - 20), kWidth / 2, 0);
    tastoCancel.setTop(rule.box().bottom + 5);
    popup.closesWith(tastoCancel);
    // Comes last because the panel's height follows from where the button ended up.
    popup.addBack(kWidth, tastoCancel.box().bottom + 10);
    return popup;
}

}  // namespace kit
