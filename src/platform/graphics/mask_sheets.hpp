#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/row_packing.hpp"

namespace platform {

/// Textures on which masked things are drawn side by side before they go on the screen, so that a
/// frame changes its target once for all of them rather than twice for each. A sheet is as wide
/// as the screen and only as tall as the masks of recent frames needed, since the driver clears
/// and stores all of it whenever it is drawn.
class MaskSheets {
public:
    struct Slot {
        DrawList* list;
        SDL_Texture* texture;
        /// The whole texture, in pixels.
        PixelRect sheet;
        PixelRect area;
    };

    explicit MaskSheets(GraphicsDevice& device) : device_(device) {}

    /// Starts a frame; no slot may be larger than `sheetWidth` by `sheetHeight`.
    void begin(int sheetWidth, int sheetHeight);
    /// Gives up this frame's slots.
    void discard();
    /// A transparent area for a mask that lies within `depth` others; nothing when the device has
    /// no room.
    std::optional<Slot> reserve(int width, int height, int depth);
    /// Draws the sheets, inner masks first, and returns the number of draw calls. A sheet that
    /// already holds what its list draws is left as it is, unless textures were made since it was
    /// drawn: `textureLoads` counts them.
    std::size_t flush(std::size_t textureLoads);
    void clear() { sheets_.clear(); }
    /// This frame's lists, each after its depth, in the order of the sheets. Their corners are
    /// rounded to a fraction of a pixel first, so that a mask that moves by whole pixels keeps its
    /// sheet.
    void describe(std::vector<std::pair<int, DrawList>>& into);
    /// Of all the sheets' textures.
    std::size_t bytes() const;

private:
    struct Sheet {
        /// Notes the height it would have needed when the slot does not fit.
        std::optional<PixelRect> place(int width, int height);
        PixelRect whole() const { return {0, 0, width, height}; }

        SdlHandle<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        DrawList list;
        /// What the texture holds; absent when that is not known.
        std::optional<DrawList> drawn;
        /// Absent while the sheet is unused in this frame.
        std::optional<int> depth;
        RowPacking slots;
        /// The height that this frame's slots would have needed.
        int wanted = 0;
    };

    /// A new sheet at least `height` tall; null when the device refuses it.
    Sheet* add(int height);
    /// Makes the texture again at the sheet's height.
    bool remake(Sheet& sheet);
    /// Redraws the sheet unless it holds what its list draws; tells whether it did.
    bool draw(Sheet& sheet, bool anew, std::size_t& calls);

    GraphicsDevice& device_;
    PixelRect whole_;
    std::deque<Sheet> sheets_;
    std::size_t drawnLoads_ = 0;
};

}  // namespace platform
