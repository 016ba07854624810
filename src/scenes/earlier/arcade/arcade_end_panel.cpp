/*
 * Lays out the end panel of an arcade game: title, three figure lines, a record badge and two
 * buttons. It is built almost at a point and transparent, and expand() brings it to full size. The
 * badge and the buttons start unseen, and their Destination members pair each with the place where
 * the caller has to move it.
 */
#include "scenes/earlier/arcade/arcade_end_panel.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr Size kPanel{300, 230};
/// The figures stand in a column on the left, the record's stamp lands in one on the right.
constexpr float kFiguresLeft = 22;
constexpr float kFiguresWidth = 160;
// The figures reach x = 22 + 160 = 182 at most; a badge 84 wide centred on x = 236 starts at 194,
// before it is turned.
constexpr Vec2 kBadge{236, 104};
/// Set in two lines, so that it lands, turned, between the figures and the panel's edge.
constexpr float kBadgeWidth = 84;

TextObject& figureLine(Group& panel, const std::string& label, long long value, float y) {
    TextObject& line = creaText(panel, label + ": " + std::to_string(value), 20, app_color);
    // A long number makes the line smaller instead of letting it run under the badge.
    shrinkToWidth(line, kFiguresWidth);
    line.setAnchor(0, 0.5F);
    line.setPosition(kFiguresLeft, y);
    return line;
}

Node& badge(Group& panel) {
    TextObject& words = creaTextGoalWidth(panel, "NEW RECORD", 18, kScoreGold, kBadgeWidth);
    words.centreLines();
    words.setPosition(kBadge);
    words.setAlpha(0);
    return words;
}

Image& button(Group& panel, std::string_view file, float x) {
    Image& image = hidden(createImage(panel, file, 60, 60));
    // Starts at y = 270, below the 230-high panel; its destination is y = 190 at the same x, so it
    // only has to rise 80.
    image.setPosition(x, kPanel.height + 40);
    return image;
}

}  // namespace

ArcadeEndPanel::ArcadeEndPanel(Group& parent, const std::string& title, const Figures& figures)
    : FixedGroup(parent, kPanel.width, kPanel.height),
      background3(creaBackColor3(*this, kPanel.width, kPanel.height)),
      rec_ok{badge(*this), kBadge},
      menu{button(*this, "tasto_menu.png", kPanel.width / 2 - 45),
           {kPanel.width / 2 - 45, kPanel.height - 40}},
      retry{button(*this, "tasto_retry.png", kPanel.width / 2 + 45),
            {kPanel.width / 2 + 45, kPanel.height - 40}} {
    creaText(*this, title, 24).setPosition(kPanel.width / 2, 24);
    separator(*this, kPanel.width, 44);
    figureLine(*this, "Points", figures.points, 72);
    figureLine(*this, "Goals", figures.goals, 104);
    figureLine(*this, "Record", figures.record, 136);
    separator(*this, kPanel.width, 160);
    // The badge is made in the initialiser list, before the title and figures, and would otherwise
    // lie beneath them.
    rec_ok.node.toFront();
    setScale(0.01F);
    setAlpha(0);
}

void ArcadeEndPanel::expand(std::function<void()> onOpen) {
    engine::tween(*this)
        .to({.scale = 1, .alpha = 1}, 250ms, engine::outQuad)
        .then(std::move(onOpen));
}

}  // namespace scenes
