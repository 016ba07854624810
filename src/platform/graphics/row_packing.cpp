/*
 * Packs rectangles by remembering only the last row, whose width is the next free x.
 */
#include "platform/graphics/row_packing.hpp"

#include <algorithm>

namespace platform {

std::optional<PixelRect> RowPacking::place(int width, int height, int roomWidth, int roomHeight) {
    // Checked before `row_` changes, so a refused rectangle leaves the packing as it was.
    if (heightWith(width, height, roomWidth) > roomHeight) return {};
    const PixelRect into = next(width, roomWidth);
    row_ = {0, into.y, into.width + width, std::max(into.height, height)};
    return PixelRect{into.width, into.y, width, height};
}

int RowPacking::heightWith(int width, int height, int roomWidth) const {
    return next(width, roomWidth).y + height;
}

PixelRect RowPacking::next(int width, int roomWidth) const {
    // With 100 of 128 used, a width of 28 still joins the row and 29 opens another.
    const bool rowIsFull = row_.width + width > roomWidth;
    return rowIsFull ? PixelRect{0, row_.y + row_.height, 0, 0} : row_;
}

}  // namespace platform
