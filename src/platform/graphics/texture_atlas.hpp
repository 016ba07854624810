#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/graphics_device.hpp"
#include "platform/graphics/row_packing.hpp"

namespace platform {

/// Small pictures side by side on shared textures, so that a frame draws many of them in one
/// call: each texture a picture has of its own costs the driver a change of state. The corner of
/// every page is white, so that plain figures too can be drawn from it.
class TextureAtlas {
public:
    struct Part {
        /// Lives as long as one of its parts is in use.
        std::shared_ptr<SDL_Texture> page;
        /// Where the part lies on it, in fractions of the page.
        engine::Box within;
    };

    static constexpr int kPageSide = 512;
    /// The largest part, with the texel around it that the filter reads.
    static constexpr int kLargestSide = 160;

    explicit TextureAtlas(GraphicsDevice& device) : device_(device) {}

    /// `part` of the bitmap on a page; nothing when it is too large or the device has no room.
    std::optional<Part> add(const Bitmap& bitmap, PixelRect part);
    /// For when the device lost its textures.
    void clear() { pages_.clear(); }
    bool isPage(const SDL_Texture* texture) const;

private:
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        RowPacking parts;
    };

    /// Room of that size on some page.
    std::optional<std::pair<Page*, PixelRect>> room(int width, int height);

    GraphicsDevice& device_;
    std::vector<Page> pages_;
};

}  // namespace platform
