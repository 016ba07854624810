/*
 * Keeps the state of one open dialog and paints it. Touches, typed text, confirm() and dismiss()
 * change that state; a choice is merely stored, and the owner finds it by asking answer(). The age
 * that advance() adds up drives both the entry and the blinking of the caret.
 */
#include "platform/desktop/dialog_view.hpp"

namespace platform {

using namespace std::chrono_literals;
using engine::Box;
using engine::Fill;
using engine::Painter;
using engine::Placement;
using engine::rgb;
using engine::Transform;

namespace {

constexpr engine::Millis kEntry = 140ms;
constexpr engine::Millis kBlink = 530ms;
constexpr std::size_t kMostTypedBytes = 120;
constexpr float kTypedSize = 14;
constexpr float kFieldPadding = 8;
constexpr float kPanelRadius = 14;
constexpr float kControlRadius = 8;

constexpr engine::Color kGold = rgb(242, 214, 108);
constexpr engine::Color kInk = rgb(20, 30, 46);
constexpr Fill kPanel{rgb(40, 58, 84), rgb(22, 33, 51)};
constexpr Fill kMainButton{rgb(250, 226, 130), rgb(232, 184, 58)};
constexpr Fill kOtherButton{rgb(82, 104, 136), rgb(60, 79, 107)};

void paintLabel(Painter& painter, const Label& label, engine::Color color, const Placement& outer) {
    painter.text(*label.text, color, false,
                 {outer.transform * Transform::placing(label.centre), outer.alpha});
}

// In UTF-8 the bytes after a letter's first are 10xxxxxx. For "é", C3 A9, this is false for C3 and
// true for A9.
bool continuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

DialogView::DialogView(const engine::Dialog& dialog, engine::Size screen, engine::Media& media)
    : screen_(screen), typesetter_(media), layout_(layOutDialog(dialog, screen, media)) {
    // Lays out the empty text, so that typedLine_ is set before paintField() reads it.
    showTyped();
}

void DialogView::touch(const engine::Touch& touch) {
    const auto button = buttonAt(touch.position);
    if (touch.began()) pressed_ = button;
    // Two empty optionals are equal, so without the first test a touch beside the buttons would
    // count as over the pressed one. Sliding off a button and back arms it again; only a lift over
    // it chooses it.
    overPressed_ = button && button == pressed_;
    if (touch.phase == engine::Touch::Phase::Ended && overPressed_) chosen_ = button;
    if (touch.lifted()) pressed_.reset();
}

void DialogView::type(std::string_view text) {
    // Text that would pass the limit is refused whole, so no letter is ever cut in two: with 118
    // bytes typed, a letter of three is dropped.
    if (!hasTextField() || typed_.size() + text.size() > kMostTypedBytes) return;
    typed_ += text;
    showTyped();
}

// Takes off the trailing continuation bytes and then the byte that leads them, so "é" goes in one
// step. An empty text stays empty.
void DialogView::eraseLetter() {
    while (!typed_.empty() && continuesLetter(typed_.back())) typed_.pop_back();
    if (!typed_.empty()) typed_.pop_back();
    showTyped();
}

std::optional<engine::DialogAnswer> DialogView::answer() const {
    if (!chosen_) return {};
    return engine::DialogAnswer{*chosen_, typed_};
}

void DialogView::paint(Painter& painter) const {
    // Fast at first, then slowing: after 70 ms left is 0.5 and shown 0.75, so the panel is three
    // quarters opaque and 3 units below its place.
    const auto left = static_cast<float>(std::max(0.0, 1 - age_ / kEntry));
    const float shown = 1 - left * left;
    const Placement placement{Transform::placing({0, 12 * (1 - shown)}), shown};

    // The shade over the screen fades in but does not slide, or its edge would show.
    painter.figure({{0, 0, screen_.width, screen_.height}, 0, rgb(0, 0, 0, 150)}, {{}, shown});
    painter.figure({layout_.panel.grown(3), kPanelRadius + 3, rgb(0, 0, 0, 70)}, placement);
    painter.figure({layout_.panel, kPanelRadius, kPanel, {1.5F, kGold}}, placement);
    for (const Label& line : layout_.title) paintLabel(painter, line, kGold, placement);
    for (const Label& line : layout_.message) paintLabel(painter, line, engine::kWhite, placement);
    if (hasTextField()) paintField(painter, placement);
    paintButtons(painter, placement);
}

std::optional<std::size_t> DialogView::buttonAt(engine::Vec2 point) const {
    for (std::size_t i = 0; i < layout_.buttons.size(); ++i) {
        if (layout_.buttons[i].box.contains(point)) return i;
    }
    return {};
}

void DialogView::showTyped() {
    typedLine_ = typesetter_.layOut(typed_, {dialogFont(kTypedSize)});
}

void DialogView::paintField(Painter& painter, const Placement& placement) const {
    const Box& field = *layout_.field;
    painter.figure({field, kControlRadius, rgb(245, 247, 250)}, placement);

    // A long text slides to the left, so that its end stays in sight.
    const float width = typedLine_->size.width;
    // In a field from 0 to 238, a text 100 wide ends at 108, but one 300 wide ends at 230 and
    // starts at -70, where the clip hides it.
    const float end = std::min(field.left + kFieldPadding + width, field.right - kFieldPadding);
    const float y = field.centre().y;
    painter.pushClip(placement.transform.apply(field.grown(-kFieldPadding / 2)));
    paintLabel(painter, {typedLine_, {end - width / 2, y}}, kInk, placement);
    painter.popClip();

    // Shown for the first 530 ms, hidden for the next, and painted after the clip is lifted.
    if (static_cast<int>(age_ / kBlink) % 2 == 0) {
        painter.figure({Box::around({end + 1, y}, {1, kTypedSize + 2}), 0, kInk}, placement);
    }
}

void DialogView::paintButtons(Painter& painter, const Placement& placement) const {
    for (std::size_t i = 0; i < layout_.buttons.size(); ++i) {
        const auto& [box, label] = layout_.buttons[i];
        // The last button stands out because it is the one confirm() presses.
        const bool main = i + 1 == layout_.buttons.size();
        painter.figure({box, kControlRadius, main ? kMainButton : kOtherButton}, placement);
        if (overPressed_ && pressed_ == i) {
            painter.figure({box, kControlRadius, rgb(0, 0, 0, 60)}, placement);
        }
        paintLabel(painter, label, main ? kInk : engine::kWhite, placement);
    }
}

}  // namespace platform
