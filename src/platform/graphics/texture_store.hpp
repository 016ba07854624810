#pragma once

#include <string>

#include "engine/text_layout.hpp"
#include "platform/graphics/texture_cache.hpp"

namespace platform {

class Fonts;

/// Makes the textures of pictures, masks and texts at the resolution they are drawn at.
class TextureStore {
public:
    struct Lettering {
        const Texture& texture;
        /// Where the texture's whole bitmap lies around the centre of the text, in units.
        engine::Box box;
    };

    TextureStore(GraphicsDevice& device, Fonts& fonts) : device_(device), fonts_(fonts) {}

    /// `drawn` is how many pixels the whole picture would cover.
    const Texture& picture(const engine::Picture& picture, engine::Size drawn);
    const Texture& mask(const engine::Picture& picture, engine::Size drawn);
    /// In white, at `scale` pixels to a unit.
    Lettering text(const engine::TextLayout& layout, float scale);

    TextureCache& cache() { return cache_; }

private:
    enum class Use : char { Picture = 'p', Mask = 'm' };

    const Texture& fitting(const engine::Picture& picture, engine::Size drawn, Use use);
    Texture upload(Bitmap bitmap);

    GraphicsDevice& device_;
    Fonts& fonts_;
    TextureCache cache_;
    /// Kept, so that looking a texture up allocates nothing.
    std::string key_;
};

}  // namespace platform
