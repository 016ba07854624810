#pragma once

#include <optional>

#include "platform/graphics/bitmap.hpp"

namespace platform {

/// Places rectangles side by side in rows from the top left, each row as tall as its tallest.
class RowPacking {
public:
    /// `first` is room taken before anything is placed.
    explicit RowPacking(PixelRect first = {}) : row_(first) {}

    /// Where a rectangle of that size goes within `roomWidth` by `roomHeight`; nothing when it no
    /// longer fits.
    std::optional<PixelRect> place(int width, int height, int roomWidth, int roomHeight);
    /// The height that the rows would take with such a rectangle placed.
    int heightWith(int width, int height, int roomWidth) const;
    /// That the rows take now.
    int height() const { return row_.y + row_.height; }

private:
    /// Where the next rectangle would start its row, or the row it would join.
    PixelRect next(int width, int roomWidth) const;

    /// The used part of the last row.
    PixelRect row_;
};

}  // namespace platform
