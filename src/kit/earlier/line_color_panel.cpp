/*
 * Assembles the line colour picker with its close button, and slides the panel out as the top bar
 * returns. The top bar's y is read once at construction, so the panel must be made while that bar
 * stands at rest. The slide in is left to the owner; close() only goes back.
 */
#include "kit/earlier/line_color_panel.hpp"

namespace kit {
namespace {

using namespace std::chrono_literals;

constexpr float kButton = 50;
constexpr float kGap = 10;
constexpr Millis kSlide = 200ms;

}  // namespace

LineColorPanel::LineColorPanel(Group& parent, Scene& scene, ColorTarget& lines,
                               data::LineColor color, Node& topBar)
    : Gruppo(parent),
      topBar_(topBar),
      topBarY_(topBar.y()),
      picker_(myColorSelector2(*this, color.red, color.green, color.blue, color.alpha, &lines)),
      close_(createImage(*this, "ambience/tasto_select.png", kButton, kButton)) {
    const Box frame = picker_.box();
    close_.setPosition(frame.right + kGap + kButton / 2, frame.centre().y);
    scene.pressable(close_, Layer::Screen, [this] { close(); },
                    {.keepsLayer = true, .clicks = false});
    // Comes after the button is placed, since parkedY() reads the height of the finished panel.
    setPosition(_W / 2, parkedY());
}

float LineColorPanel::parkedY() const {
    // Half the height lifts the bottom edge to the screen's top, and the gap lifts it clear: a
    // height of 100 gives -60.
    return -height() / 2 - kGap;
}

void LineColorPanel::close() {
    tween(*this).to({.y = parkedY()}, kSlide);
    tween(topBar_).to({.y = topBarY_}, kSlide);
}

LineColorPanel& createModifyLinee(Scene& scene, ColorTarget& lines, data::LineColor color,
                                  Node& topBar) {
    return scene.add<LineColorPanel>(scene, lines, color, topBar);
}

}  // namespace kit
