/*
 * Builds a panel from a three-by-three grid of pictures and later stretches it. The constructor
 * and both scaling methods cut an axis into pieces with the same helper, so a resized panel
 * follows the same layout as a new one. The border pieces keep the sizes given in the look, and
 * the middle column and row take up the change. The factories at the end differ in file names and
 * border sizes alone.
 */
#include "kit/panel.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

constexpr std::array<std::array<std::string_view, 3>, 3> kPieceNames{{
    {"top_left", "top", "top_right"},
    {"left", "mid", "right"},
    {"bot_left", "bot", "bot_right"},
}};

/// One row or column of pieces, along its axis.
struct Band {
    float centre;
    float length;
};

// Splits `total` into two fixed ends and a middle that takes the rest. With centre 50, total 100,
// first 22.5 and last 15, the middle is 62.5 long and the centres fall at 11.25, 53.75 and 92.5.
// `total` must be at least `first + last`, or the middle's length turns negative.
std::array<Band, 3> bands(float centre, float total, float first, float last) {
    const float start = centre - total / 2;
    const float middle = total - first - last;
    return {{{start + first / 2, first},
             {start + first + middle / 2, middle},
             {start + total - last / 2, last}}};
}

BackColorPanel& panel(Group& parent, const BackColorPanel::Look& look, float width, float height) {
    // A group is placed by its centre, hence the half sizes.
    return at(parent.add<BackColorPanel>(look, width, height), width / 2, height / 2);
}

}  // namespace

BackColorPanel::BackColorPanel(Group& parent, const Look& look, float width, float height)
    : Gruppo(parent), look_(look) {
    const auto columns = bands(width / 2, width, look.cornerWidth, look.cornerWidth);
    const auto rows = bands(height / 2, height, look.topHeight, look.bottomHeight);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto file =
                fmt::format("{}{}{}.png", look.prefix, kPieceNames[row][column], look.suffix);
            Image& piece = add<Image>(file, columns[column].length, rows[row].length);
            pieces_[row][column] = &at(piece, columns[column].centre, rows[row].centre);
        }
    }
}

void BackColorPanel::scaleWidth(float width, Millis time) {
    // Laid about the present centre, so both edges move by half the change: a new panel 100 wide
    // that goes to 140 then runs from -20 to 120, and its left edge is no longer at its own
    // origin.
    const auto columns = bands(localBox().centre().x, width, look_.cornerWidth, look_.cornerWidth);
    for (const auto& row : pieces_) {
        for (std::size_t i = 0; i < 3; ++i) {
            tween(*row[i]).to({.x = columns[i].centre, .width = columns[i].length}, time);
        }
    }
}

void BackColorPanel::scaleHeight(float height, Millis time) {
    const auto rows = bands(localBox().centre().y, height, look_.topHeight, look_.bottomHeight);
    for (std::size_t i = 0; i < 3; ++i) {
        for (Image* piece : pieces_[i]) {
            // Changes the vertical values alone; x and width belong to `scaleWidth`.
            tween(*piece).to({.y = rows[i].centre, .height = rows[i].length}, time);
        }
    }
}

BackColorPanel& creaBackColor(Group& parent, float width, float height) {
    return panel(parent, {"color_sel_", "_2", 10, 10, 10}, width, height);
}

BackColorPanel& creaBackColor2(Group& parent, float width, float height) {
    return panel(parent, {"color_sel_", "", 15, 22.5F, 15}, width, height);
}

BackColorPanel& creaBackColor3(Group& parent, float width, float height) {
    return panel(parent, {"", "", 15, 15, 15}, width, height);
}

BackColorPanel& creaBackColor4(Group& parent, float width, float height) {
    return panel(parent, {"black_", "", 10, 10, 10}, width, height);
}

}  // namespace kit
