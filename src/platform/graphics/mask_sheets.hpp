#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/draw_list.hpp"

namespace platform {

/// Textures on which masked things are drawn side by side before they go on the screen, so that a
/// frame changes its target once for all of them rather than twice for each.
class MaskSheets {
public:
    struct Slot {
        DrawList* list;
        SDL_Texture* texture;
        PixelRect area;
    };

    explicit MaskSheets(GraphicsDevice& device) : device_(device) {}

    /// Starts a frame; no slot may be larger than a sheet.
    void begin(int sheetWidth, int sheetHeight);
    /// Gives up this frame's slots.
    void discard();
    PixelRect whole() const { return whole_; }
    /// A transparent area for a mask that lies within `depth` others; nothing when the device has
    /// no room.
    std::optional<Slot> reserve(int width, int height, int depth);
    /// Draws the sheets, inner masks first, and returns the number of draw calls.
    std::size_t flush();
    void clear() { sheets_.clear(); }
    /// This frame's lists, each after its depth, in the order of the sheets.
    void describe(std::vector<std::pair<int, DrawList>>& into) const;

private:
    struct Sheet {
        /// Fills rows from left to right.
        std::optional<PixelRect> place(int width, int height, PixelRect whole);

        SdlHandle<SDL_Texture> texture;
        DrawList list;
        /// Absent while the sheet is unused in this frame.
        std::optional<int> depth;
        /// The used part of the last row.
        PixelRect row;
    };

    GraphicsDevice& device_;
    PixelRect whole_;
    std::deque<Sheet> sheets_;
};

}  // namespace platform
