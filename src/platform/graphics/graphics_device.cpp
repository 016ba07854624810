/*
 * Lets callers hand an SDL renderer textures and triangles in premultiplied alpha, whether or not
 * it can blend that way. The constructor tries out a custom blend mode and keeps the answer; where
 * it is refused, bitmaps, vertex colours and finished targets are divided by their alpha and SDL's
 * standard blending does the rest. A target is filled in the order setTarget, clear, draw,
 * straightenTarget, as the last three work on whatever target is set. Whatever makes, fills or
 * filters a texture ends with resumeTexturing.
 */
#include "platform/graphics/graphics_device.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/graphics/small_triangles.hpp"

namespace platform {
namespace {

SDL_BlendMode additive(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                      destination, SDL_BLENDOPERATION_ADD);
}

// Without custom modes, Mask and Add both fall back on SDL's ordinary blend, so canMask has to be
// asked before relying on Mask. With them, Mask drops the source's colour and scales what is there
// by the source's alpha: 200 under an alpha of 128 becomes about 100.
SDL_BlendMode blendMode(Blend blend, bool custom) {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    if (!custom) return SDL_BLENDMODE_BLEND;
    if (blend == Blend::Mask) return additive(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    if (blend == Blend::Add) return additive(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    return additive(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// SDL uses shaders unless the hint turns them off, so an unset hint counts as true here and only
// an explicit "off" on the "opengl" driver gives the fixed pipeline.
bool usesFixedPipeline(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name == std::string_view("opengl") &&
           SDL_GetHintBoolean(SDL_HINT_RENDER_OPENGL_SHADERS, SDL_TRUE) == SDL_FALSE;
}

/// SDL's software renderer cuts the fractions off every corner of a triangle, and off both the
/// corner and the size of a rectangle that it copies: two pieces that meet at a fraction of a pixel
/// would leave a column between them. On whole pixels, every corner cuts alike.
void putOnWholePixels(std::span<Vertex> triangles) {
    // A rectangle then covers the pixels whose centres lie in it, as on the other drivers.
    const auto edge = [](float at) { return std::ceil(at - 0.5F); };
    // A corner at 2.5 goes to 2 and one at 2.6 to 3. A shared edge gets the same result from both
    // of its pieces, so they neither overlap nor part.
    for (Vertex& vertex : triangles) {
        vertex.position = {edge(vertex.position.x), edge(vertex.position.y)};
    }
}

}  // namespace

Pixel toPixel(engine::Color colour) {
    const auto byte = [](float share) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
    };
    const float alpha = std::clamp(colour.a, 0.0F, 1.0F);
    // The share is cut to 1 before it is multiplied, so that no channel exceeds the alpha: a share
    // of 2 at alpha 0.5 gives 128, not 255.
    const auto scaled = [&](float share) { return byte(std::min(share, 1.0F) * alpha); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), byte(alpha)};
}

// SDL refuses a blend mode that the driver lacks, so setting one is the test. The mode may stay
// set afterwards, which does no harm because draw sets its own each time.
GraphicsDevice::GraphicsDevice(SDL_Renderer& renderer)
    : renderer_(&renderer),
      customBlends_(SDL_SetRenderDrawBlendMode(&renderer, blendMode(Blend::Mask, true)) == 0),
      fixedPipeline_(usesFixedPipeline(renderer)) {}

SdlHandle<SDL_Texture> GraphicsDevice::upload(Bitmap bitmap, PixelRect part) {
    if (part.empty()) return nullptr;
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.width, part.height));
    if (!texture) return nullptr;
    if (!customBlends_) std::ranges::for_each(bitmap.pixels(), &Pixel::straighten);
    // The pitch is that of the whole bitmap, so SDL steps over the pixels beside `part`, which
    // must lie within the bitmap.
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(part.x, part.y), bitmap.width() * 4);
    resumeTexturing(*texture);
    return texture;
}

std::shared_ptr<SDL_Texture> GraphicsDevice::createPage(int width, int height) {
    SDL_Texture* const texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    resumeTexturing(*texture);
    return {texture, SdlDeleter{}};
}

// `bitmap` is read from its first pixel and must cover the size of `area`. It is taken by value,
// so straightening does not touch the caller's pixels.
bool GraphicsDevice::update(SDL_Texture& texture, PixelRect area, Bitmap bitmap) {
    if (!customBlends_) std::ranges::for_each(bitmap.pixels(), &Pixel::straighten);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    const bool updated =
        SDL_UpdateTexture(&texture, &rect, bitmap.pixels().data(), bitmap.width() * 4) == 0;
    resumeTexturing(texture);
    return updated;
}

// The format has to stay the one that straightenTarget reads and writes, with alpha in the top
// byte.
SdlHandle<SDL_Texture> GraphicsDevice::createTarget(int width, int height) {
    SdlHandle<SDL_Texture> target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, width, height));
    if (target) resumeTexturing(*target);
    return target;
}

void GraphicsDevice::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void GraphicsDevice::clear(Pixel colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

// Reads the pixels back, divides them by their alpha and writes them over the old ones. It must
// run once after the last draw on the area, since a second pass would divide again. If reading
// fails, the area stays as it was drawn.
void GraphicsDevice::straightenTarget(PixelRect area) {
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (customBlends_ || !target || area.empty()) return;
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    std::vector<Uint32> pixels(static_cast<std::size_t>(area.width) * area.height);
    constexpr int kBytes = sizeof(Uint32);
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             area.width * kBytes) != 0) {
        return;
    }
    for (Uint32& pixel : pixels) {
        const Uint32 alpha = pixel >> 24U;
        // An alpha of 0 cannot be divided by, and one of 255 would change nothing.
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](unsigned shift) {
            // With alpha 128, a channel of 64 becomes 64 * 255 / 128 = 127. The limit keeps a
            // channel that rounding left above its alpha from spilling into its neighbour.
            return std::min((pixel >> shift & 255U) * 255 / alpha, 255U) << shift;
        };
        pixel = alpha << 24U | channel(16) | channel(8) | channel(0);
    }
    SDL_UpdateTexture(target, &rect, pixels.data(), area.width * kBytes);
}

void GraphicsDevice::setFilter(SDL_Texture& texture, Filter filter) {
    const SDL_ScaleMode wanted =
        filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Flushing breaks up SDL's batch of draws, so it is done only when the filter really changes.
    SDL_ScaleMode present{};
    SDL_GetTextureScaleMode(&texture, &present);
    if (present == wanted) return;
    // The change takes effect at once, also for the draws that SDL still holds back.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(&texture, wanted);
    resumeTexturing(texture);
}

void GraphicsDevice::resumeTexturing(SDL_Texture& texture) const {
    // Making, filling or filtering a texture turns texturing off in OpenGL, while SDL's fixed
    // pipeline still takes it to be on; the next texture would be drawn white. Binding one puts
    // the two in step.
    if (fixedPipeline_) SDL_GL_BindTexture(&texture, nullptr, nullptr);
}

// `triangles` must not be empty. Without custom blends the vertices may be changed in place, so a
// caller that needs them again has to keep a copy.
void GraphicsDevice::draw(const Material& material, std::span<Vertex> triangles) {
    std::vector<Vertex> split;
    if (!customBlends_) {
        // `split` owns the new vertices until SDL has been given them. Splitting comes before the
        // rounding, so that the corners it makes are put on whole pixels too.
        if (material.texture) triangles = split = smallTriangles(triangles);
        putOnWholePixels(triangles);
        for (Vertex& vertex : triangles) vertex.colour.straighten();
    }
    const SDL_BlendMode mode = blendMode(material.blend, customBlends_);
    if (material.texture) {
        SDL_SetTextureBlendMode(material.texture, mode);
        setFilter(*material.texture, material.filter);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    const SDL_Rect clip{material.clip.x, material.clip.y, material.clip.width,
                        material.clip.height};
    SDL_RenderSetClipRect(renderer_, &clip);

    // SDL reads the colours through a cast pointer, which holds only while Pixel is laid out as
    // SDL_Color is, red first and alpha last; the assertion checks just the size.
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    const Vertex& first = triangles.front();
    constexpr int kStride = sizeof(Vertex);
    // Position, colour and texel lie interleaved, so each starts at the first vertex's field and
    // steps by a whole Vertex. With no indices, every three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_, material.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.colour), kStride,
                          &first.texel.x, kStride, static_cast<int>(triangles.size()), nullptr, 0,
                          0);
}

}  // namespace platform
