#pragma once

#include <memory>
#include <span>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "platform/graphics/bitmap.hpp"
#include "platform/graphics/sdl_handle.hpp"

namespace platform {

enum class Blend {
    Over,
    /// For what is opaque: cheaper than Over.
    Replace,
    /// Keeps of what is there as much as the source is opaque.
    Mask,
    /// Adds to what is there: a picture darkened by a veil over it, on the veil's colour.
    Add,
};

enum class Filter {
    Smooth,
    /// For texels that lie exactly on pixels: the same picture for a quarter of the reading.
    None,
};

struct Vertex {
    /// In pixels.
    engine::Vec2 position;
    Pixel colour;
    /// In fractions of the texture.
    engine::Vec2 texel;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

Pixel toPixel(engine::Color colour);

/// What the triangles of one draw call have in common.
struct Material {
    SDL_Texture* texture = nullptr;
    Blend blend = Blend::Over;
    PixelRect clip;
    Filter filter = Filter::Smooth;

    friend bool operator==(const Material&, const Material&) = default;
};

/// An SDL renderer, spoken to in premultiplied alpha even where it has no blend modes for that.
class GraphicsDevice {
public:
    explicit GraphicsDevice(SDL_Renderer& renderer);

    /// SDL's software renderer has no Blend::Mask.
    bool canMask() const { return customBlends_; }

    /// Null when the device refuses it.
    SdlHandle<SDL_Texture> upload(Bitmap bitmap, PixelRect part);
    SdlHandle<SDL_Texture> createTarget(int width, int height);
    /// A texture to fill in parts, with `update`.
    std::shared_ptr<SDL_Texture> createPage(int width, int height);
    bool update(SDL_Texture& texture, PixelRect area, Bitmap bitmap);

    /// Draws into a texture from now on; with null, on the screen.
    void setTarget(SDL_Texture* target);
    void clear(Pixel colour);
    /// Without blends of its own, the device leaves what it drew on a target premultiplied, and
    /// would multiply it by its alpha once more when drawing from it: this undoes that, in `area`
    /// of the present target.
    void straightenTarget(PixelRect area);
    void draw(const Material& material, std::span<Vertex> triangles);

private:
    void setFilter(SDL_Texture& texture, Filter filter);
    void resumeTexturing(SDL_Texture& texture) const;

    SDL_Renderer* renderer_;
    bool customBlends_;
    bool fixedPipeline_;
};

}  // namespace platform
