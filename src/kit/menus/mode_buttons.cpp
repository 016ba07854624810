/*
 * Makes the large buttons of the mode choice and the login cover. The first two factories share
 * ModeButton for the picture and the hidden face icon, and addMainLine() for the label at the
 * bottom; the second also puts the first word on a line above. The cover is a plain group without
 * that icon logic.
 */
#include "kit/menus/mode_buttons.hpp"

#include "kit/texts.hpp"

namespace kit {
namespace {

constexpr Size kSize = ModeButton::kSize;
constexpr float kLabelWidth = 128;
constexpr float kFaceY = 30;

TextObject& addMainLine(ModeButton& button, const std::string& words, float size) {
    TextObject& line = at(creaText(button, words, size), kSize.width / 2, 0);
    shrinkToWidth(line, kLabelWidth);
    // Set after shrinking, so that the smaller text still ends at 120 - 15 = 105.
    line.setBottom(kSize.height - 15);
    return line;
}

}  // namespace

ModeButton::ModeButton(Group& parent)
    : Plate(parent, kSize), face_(hidden(createImage(*this, "face_icon_livelli.png", 45, 46))) {
    Image& back = createImage(*this, "tasto_livelli.png", kSize.width, kSize.height);
    at(back, kSize.width / 2, kSize.height / 2).toBack();
    at(face_, 0, kFaceY).setRight(kSize.width - 15);
}

// The second leg names no opacity, so the icon stays visible after it lands.
void ModeButton::popFace() {
    tween(face_)
        .to({.y = kFaceY - 10, .scale = 1.5F, .alpha = 1}, 200ms, outQuad)
        .to({.y = kFaceY, .scale = 1}, 300ms, inExpo);
}

ModeButton& creaTastoLivelli(Group& parent, const std::string& label) {
    auto& button = parent.add<ModeButton>();
    addMainLine(button, label, 28);
    return button;
}

ModeButton& creaTastoLivelli2(Group& parent, const std::string& label) {
    auto& button = parent.add<ModeButton>();
    const std::size_t blank = label.find(' ');
    const bool split = blank != std::string::npos;
    // The main line keeps its leading blank: "Play online" becomes "Play" above " online". A label
    // without a blank stays whole on the main line.
    const TextObject& main = addMainLine(button, split ? label.substr(blank) : label, 24);
    if (!split) return button;

    TextObject& upper = creaText(button, label.substr(0, blank), 24);
    shrinkToWidth(upper, std::min(kLabelWidth, 0.8F * main.width()));
    // In line with the first letter below, which follows a blank.
    upper.setLeft(20);
    // Reaches 4 into the main line's box to draw the two lines together.
    upper.setBottom(main.box().top + 4);
    return button;
}

Gruppo& creaTastoLivelli3(Group& parent, const std::string& label) {
    Gruppo& cover = creaGruppo(parent);
    at(createImage(cover, "tasto_play.png", 180, 60), 90, 30);
    const Image& face = at(createImage(cover, "face_icon_livelli.png", 50, 51), 40, 30);
    // A label that wraps reads as one block beside the face, its lines centred on each other.
    at(creaTextGroup(cover, label, 14, kWhite, 100).centreLines(), 0, 30)
        .setLeft(face.box().right + 5);
    return cover;
}

}  // namespace kit
