/*
 * Works out where a dialog's title, message, field and buttons go by stacking them down a column.
 * Formats are tried from narrow to wide, each laid out at the top of the screen with its whole
 * message, just to measure its height. The first that fits, or else the last, is laid out a second
 * time, centred and with as many message lines as there is room for.
 */
#include "platform/desktop/dialog_layout.hpp"

#include <array>

namespace platform {

using engine::Box;
using engine::Font;

namespace {

constexpr float kScreenMargin = 10;
constexpr float kPadding = 16;
constexpr float kGap = 8;
constexpr float kRowHeight = 30;
constexpr float kTitleSize = 17;
constexpr float kButtonSize = 13;
constexpr std::size_t kButtonsInARow = 3;
constexpr std::size_t kMostTitleLines = 2;

struct Format {
    float width;
    float messageSize;
};

constexpr std::array kFormats{Format{270, 13}, Format{360, 13}, Format{440, 11}, Format{540, 9}};

Font headingFont(float size) {
    return {"myCooper", size};
}

/// Stacks the parts of a dialog downwards from `top`.
class Column {
public:
    Column(engine::Media& media, float centre, float width, float top)
        : media_(media), left_(centre - width / 2), width_(width), y_(top) {}

    float bottom() const { return y_; }

    std::vector<Label> paragraph(const std::string& text, const Font& font, std::size_t mostLines) {
        if (text.empty()) return {};
        // The limit must be at least 1, since back() needs a line. The last line kept gives way to
        // the ellipsis: three lines with a limit of 2 show the first line and "…".
        auto lines = typesetter_.layOut(text, {font, width_})->lines;
        if (lines.size() > mostLines) {
            lines.resize(mostLines);
            lines.back() = "…";
        }
        std::vector<Label> labels;
        for (const auto& line : lines) {
            const Box box = take(font.size * engine::kLineHeight);
            // Laid out again alone and without a width, so that each line is centred by itself.
            labels.push_back({typesetter_.layOut(line, {font}), box.centre()});
        }
        take(kGap);
        return labels;
    }

    Box row() {
        const Box box = take(kRowHeight);
        take(kGap);
        return box;
    }

    std::vector<DialogButton> buttons(const std::vector<std::string>& names) {
        take(kGap / 2);
        std::vector<DialogButton> placed;
        while (placed.size() < names.size()) {
            const std::size_t count = std::min(kButtonsInARow, names.size() - placed.size());
            // The pitch is a button and the gap after it. For 238 units and three buttons it is
            // 246 / 3 = 82, so each box is 74 wide and the last ends at the column's edge. A
            // fourth name gets a row to itself.
            const float pitch = (width_ + kGap) / static_cast<float>(count);
            Box box = row();
            for (std::size_t i = 0; i < count; ++i, box.left += pitch) {
                box.right = box.left + pitch - kGap;
                placed.push_back(button(names[placed.size()], box));
            }
        }
        return placed;
    }

private:
    Box take(float height) {
        y_ += height;
        return {left_, y_ - height, left_ + width_, y_};
    }

    DialogButton button(const std::string& name, const Box& box) {
        Font font = headingFont(kButtonSize);
        // Only ever shrinks the print: a name 100 wide in a box of 74 is scaled by 66 / 108, from
        // size 13 to about 8.
        font.size *= std::min(1.0F, (box.width() - kGap) / (media_.textWidth(font, name) + kGap));
        return {box, {typesetter_.layOut(name, {font}), box.centre()}};
    }

    engine::Media& media_;
    engine::Typesetter typesetter_{media_};
    float left_;
    float width_;
    float y_;
};

}  // namespace

Font dialogFont(float size) {
    return {"dialog", size};
}

DialogLayout layOutDialog(const engine::Dialog& dialog, engine::Size screen, engine::Media& media) {
    const auto stack = [&](Format format, float top, std::size_t mostLines) {
        const float width = std::min(format.width, screen.width - 2 * kScreenMargin);
        Column column(media, screen.width / 2, width - 2 * kPadding, top + kPadding);
        DialogLayout layout;
        layout.title = column.paragraph(dialog.title, headingFont(kTitleSize), kMostTitleLines);
        layout.message =
            column.paragraph(dialog.message, dialogFont(format.messageSize), mostLines);
        if (dialog.hasTextField) layout.field = column.row();
        layout.buttons = column.buttons(dialog.buttons);
        // The last row has already taken a gap below itself, which the padding replaces.
        layout.panel = {(screen.width - width) / 2, top, (screen.width + width) / 2,
                        column.bottom() - kGap + kPadding};
        return layout;
    };

    const float room = screen.height - 2 * kScreenMargin;
    for (const Format& format : kFormats) {
        // One more than the message's bytes, a limit meant to cut nothing, so that the height is
        // that of the whole text.
        const DialogLayout whole = stack(format, 0, dialog.message.size() + 1);
        const float lineHeight = format.messageSize * engine::kLineHeight;
        const float excess = std::max(0.0F, whole.panel.height() - room);
        if (excess > 0 && &format != &kFormats.back()) continue;

        const auto lines = static_cast<float>(whole.message.size());
        // An excess of 2.5 line heights drops three lines, so 20 become 17. One line is the least,
        // even for an empty message, which paragraph() needs.
        const float kept = std::max(1.0F, lines - std::ceil(excess / lineHeight));
        const float height = whole.panel.height() - std::max(0.0F, lines - kept) * lineHeight;
        return stack(format, (screen.height - height) / 2, static_cast<std::size_t>(kept));
    }
    return {};
}

}  // namespace platform
