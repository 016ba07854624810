/*
 * Builds one popup in two forms, depending on whether the balance covers the price. If it does,
 * the popup shows the price and offers cancel and confirm; if not, it shows the missing amount and
 * only cancel. The layout runs downwards: each line starts from the bottom of the one before, and
 * the back comes last, when the height is known.
 */
#include "kit/map/unlock_popup.hpp"

#include <fmt/core.h>

#include "data/count.hpp"
#include "kit/reward_popup.hpp"
#include "kit/text_button.hpp"

namespace kit {
namespace {

constexpr float kWidth = 300;

// Each adds a line of the panel at `top` and returns its bottom.

float addParagraph(Group& panel, const std::string& words, float top) {
    TextObject& text = creaTextGroup(panel, "\t" + words, 16, kWhite, kWidth - 20);
    at(text, kWidth / 2, 0).setTop(top);
    return text.box().bottom;
}

float addPrice(Group& panel, const std::string& label, std::int64_t price, float top) {
    TextObject& text2 = creaText(panel, fmt::format("{} {} ", label, price), 24);
    // Moved left by 15, half the size of the ball, so that the text and the ball together are
    // centred.
    at(text2, kWidth / 2 - 15, 0).setTop(top);
    at(goldenBall(panel, 30), 0, text2.y()).setLeft(text2.box().right);
    return text2.box().bottom;
}

TextButton& addButton(Group& panel, const std::string& label, float x, float top) {
    TextButton& button = at(creaTastoText(panel, label, {}, kWidth / 2 - 20), x, 0);
    button.setTop(top);
    return button;
}

}  // namespace

PopUp& creaUnblockStatoPopup(Scene& scene, std::int64_t balance, std::int64_t price,
                             const data::TestiVari& texts, std::function<void()> onConfirmed) {
    // A balance equal to the price is enough. With 300 against a price of 500, the popup reports
    // 200 missing.
    const bool affordable = price <= balance;
    auto& popup = scene.add<PopUp>(scene);
    Group& panel = popup.popG;
    popup.addTitle(affordable ? texts.confirm : texts.warning, kWidth);

    float y = addParagraph(panel, affordable ? texts.confirm_desc : texts.warning_desc, 46) + 5;
    y = affordable ? addPrice(panel, texts.prezzo, price, y)
                   : addParagraph(panel,
                                  fmt::format("{} {}", texts.warning_desc2,
                                              data::saturatingSub(price, balance)),
                                  y);
    y = separator(panel, kWidth, y + 5).box().bottom + 5;

    // The buttons are 130 wide. As a pair they are centred at 78 and 222, with 14 between them; a
    // lone cancel stands at 150.
    TextButton& tastoCancel = addButton(panel, texts.cancel, kWidth / 2 - (affordable ? 72 : 0), y);
    popup.closesWith(tastoCancel, PopUp::Exit::OffScreen);
    if (affordable) {
        scene.pressable(
            addButton(panel, texts.confirm, kWidth / 2 + 72, y), Layer::Popup,
            [&popup, onConfirmed] { popup.close(PopUp::Exit::OffScreen, onConfirmed); });
    }
    popup.addBack(kWidth, tastoCancel.box().bottom + 10);
    return popup;
}

}  // namespace kit
