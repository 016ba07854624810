/*
 * Lays out the reward popup at a fixed square size, unlike the plain message popup, whose height
 * follows its text. The "Ok" button closes it, and the caller brings it in through the scene.
 */
#include "kit/reward_popup.hpp"

#include "kit/text_button.hpp"

namespace kit {

PopUp& creaSoldiPopup(Scene& scene, int amount, const data::TestiVari& texts) {
    constexpr float kSize = 200;
    auto& popup = scene.add<PopUp>(scene);
    Group& panel = popup.popG;
    popup.addTitle(texts.congratulation, kSize);

    TextObject& text2 = creaText(panel, texts.earned, 18);
    shrinkToWidth(text2, kSize - 20);
    text2.setPosition(kSize / 2, 43 + text2.text.height() / 2);

    const TextObject& text3 = at(creaText(panel, timesLabel(amount), 26), 80, 105);
    // Hangs on the label's right edge, so the ball moves along as the amount gains digits.
    at(goldenBall(panel, 40), 0, 105).setLeft(text3.box().right);

    // At 135, clear of the amount's line centred on 105.
    const Rect& sep2 = separator(panel, kSize, kSize - 65);
    TextButton& tastoCancel = at(creaTastoText(panel, "Ok", {}, kSize - 20), kSize / 2, 0);
    tastoCancel.setTop(sep2.box().bottom + 5);
    popup.closesWith(tastoCancel);
    popup.addBack(kSize, kSize);
    return popup;
}

std::string timesLabel(std::int64_t amount) {
    return std::to_string(amount) + " x";
}

Image& goldenBall(Group& parent, float size) {
    return createImage(parent, "palla_oro.png", size, size);
}

}  // namespace kit
