#pragma once

#include <future>
#include <string>

#include "engine/text_layout.hpp"
#include "platform/graphics/picture_source.hpp"
#include "platform/graphics/texture_atlas.hpp"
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

    TextureStore(GraphicsDevice& device, Fonts& fonts)
        : device_(device), fonts_(fonts), atlas_(device) {}

    /// `drawn` is how many pixels the whole picture would cover. Zoom files are decoded on another
    /// thread, one at a time; until then a coarser texture stands in.
    const Texture& picture(const engine::Picture& picture, engine::Size drawn);
    const Texture& mask(const engine::Picture& picture, engine::Size drawn);
    /// In white, at `scale` pixels to a unit.
    Lettering text(const engine::TextLayout& layout, float scale);

    /// A white disc of kDiscRadius texels, with one clear texel around it.
    const Texture& disc();
    static constexpr int kDiscRadius = 16;

    bool decoding() const { return decoded_.valid(); }
    /// Makes a texture of the zoom file that was being decoded, if it is ready.
    void takeDecoded();

    TextureCache& cache() { return cache_; }
    /// Whether the texture is shared by small pictures, and white at texel (0, 0).
    bool isAtlasPage(const SDL_Texture* texture) const { return atlas_.isPage(texture); }
    /// Whether the device has all the blend modes.
    bool blendsFreely() const { return device_.canMask(); }
    /// For when the device lost its textures.
    void clear();

private:
    enum class Use : char { Picture = 'p', Mask = 'm' };

    const Texture& normal(const PictureSource& source, engine::Size drawn, Use use);
    /// Null until some resolution of it is ready.
    const Texture* zoomed(const PictureSource::Rendition& zoom, engine::Size drawn);
    const std::string& key(Use use, const PictureSource::Rendition& rendition, int halvings);
    /// Small pictures go on the atlas; masks are drawn in calls of their own anyway.
    Texture upload(Bitmap bitmap, bool onAtlas = true);

    GraphicsDevice& device_;
    Fonts& fonts_;
    /// Before the cache, whose textures use its pages.
    TextureAtlas atlas_;
    TextureCache cache_;
    /// Kept, so that looking a texture up allocates nothing.
    std::string key_;
    std::future<Bitmap> decoded_;
    std::string decodedKey_;
};

}  // namespace platform
