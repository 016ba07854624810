#include "kit/text_button.hpp"

namespace kit {
namespace {

constexpr float kHeight = 50;
constexpr float kCapWidth = 10;
constexpr Color kLabelBlue = rgb(40, 58, 151);

}  // namespace

TextButton::TextButton(Group& parent, TextFactory makeText, const std::string& label,
                       const std::optional<ButtonIcon>& icon, float width)
    : Gruppo(parent) {
    Gruppo& text_g = creaGruppo(*this);
    float labelLeft = 0;
    if (icon) {
        Image& ic = at(createImage(text_g, icon->file, icon->width, icon->height), 0, 20);
        ic.setScale(std::min(1.0F, 40 / icon->height));
        ic.setLeft(0);
        labelLeft = ic.box().right + 5;
    }
    at(makeText(text_g, label, 25, kLabelBlue), 0, 20).setLeft(labelLeft);

    const float room = width - 2 * kCapWidth;
    if (width > 0) shrinkToWidth(text_g, room);
    const float innerWidth = std::max({text_g.scaledWidth(), room, 30.0F});
    buildPill(innerWidth);
    at(text_g, kCapWidth + innerWidth / 2, 23).toFront();
}

void TextButton::buildPill(float innerWidth) {
    float left = 0;
    const auto append = [&](std::string_view file, float width) {
        at(createImage(*this, file, width, kHeight), left + width / 2, kHeight / 2);
        left += width;
    };
    const int tiles = static_cast<int>(innerWidth / 7);
    append("tasto_left.png", kCapWidth);
    for (int i = 0; i < tiles; ++i) append("tasto_mid.png", innerWidth / static_cast<float>(tiles));
    append("tasto_right.png", kCapWidth);
}

TextButton& creaTastoText(Group& parent, const std::string& label,
                          const std::optional<ButtonIcon>& icon, float width) {
    return parent.add<TextButton>(creaText, label, icon, width);
}

TextButton& creaTastoTextFont(Group& parent, const std::string& label,
                              const std::optional<ButtonIcon>& icon, float width) {
    return parent.add<TextButton>(creaText2, label, icon, width);
}

}  // namespace kit
