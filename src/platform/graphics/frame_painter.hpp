#pragma once

#include <optional>
#include <vector>

#include "engine/painter.hpp"
#include "platform/graphics/mask_sheets.hpp"
#include "platform/graphics/texture_store.hpp"
#include "platform/graphics/viewport.hpp"

namespace platform {

/// Turns what one frame shows into triangles for the screen and for the mask sheets.
class FramePainter : public engine::Painter {
public:
    FramePainter(const Viewport& viewport, TextureStore& textures, MaskSheets& sheets,
                 DrawList& screen);

    void picture(const engine::Picture& picture, const engine::Box& part, const engine::Box& box,
                 engine::Color tint, const engine::Placement& placement) override;
    void figure(const engine::Figure& figure, const engine::Placement& placement) override;
    void text(const engine::TextLayout& layout, const engine::Fill& fill, bool echo,
              const engine::Placement& placement) override;
    void pushClip(const engine::Box& area) override;
    void popClip() override { layers_.pop_back(); }
    void pushMask(const engine::Picture& mask, const engine::Box& box,
                  const engine::Transform& transform) override;
    void popMask() override;

    /// Ends the frame: adds the picture that lies behind the whole screen, if there is one, and
    /// gives the colour to clear the screen with.
    Pixel paintBackdrop(DrawList& list);

private:
    /// Where painting goes for the time being.
    struct Layer {
        DrawList* list;
        /// From content units to the pixels of the list's target.
        engine::Transform toPixels;
        PixelRect clip;
    };

    struct PlacedPicture {
        const engine::Picture* picture;
        engine::Box part;
        engine::Box box;
        engine::Transform toPixels;
        Pixel colour;
    };

    struct OpenMask {
        const Texture* texture = nullptr;
        /// From fractions of the mask's picture to content units.
        engine::Transform place;
        /// Null when the mask is only a clip.
        SDL_Texture* sheet = nullptr;
        /// The whole of that texture, in pixels.
        PixelRect sheetArea;
    };

    /// The layer's transform for something placed in it; nothing when that cannot be seen.
    std::optional<engine::Transform> visible(const engine::Transform& transform,
                                             const engine::Box& box) const;
    const Texture& textureOf(const PlacedPicture& placed);
    void addPicture(const PlacedPicture& placed, const Texture& texture,
                    std::optional<Blend> blend = {});
    /// Takes a translucent plain figure over the whole screen into the clearing of the screen and
    /// the drawing of the backdrop, which saves blending every pixel once more.
    bool addAsVeil(const engine::Figure& figure, const engine::Transform& toPixels, float alpha);
    /// The texture a plain figure of that extent is best drawn from, at its white texel; null for
    /// none.
    SDL_Texture* plainTexture(const engine::Box& pixels) const;
    /// Smoke is hundreds of small plain circles; as quads they need a tenth of the triangles.
    bool addAsDisc(const engine::Figure& figure, const engine::Transform& toPixels, float alpha);
    /// Forgets all that lies behind something opaque, if that fills the screen, and tells whether
    /// it did.
    bool hideWhatIsBehind(const engine::Transform& toPixels, const engine::Box& box);
    /// Gives the mask a slot on a sheet, and the layer within it the slot's list.
    void takeSlot(OpenMask& mask, Layer& inner, const engine::Box& extent, const PixelRect& inSight,
                  int depth);
    /// Shows a part of a masked layer, given in fractions of its mask.
    void copyFromSheet(const OpenMask& mask, const Layer& inner, const engine::Box& part);
    /// Without a mask blend: shows the pixels of a masked layer that its mask's bands cover.
    void copyBandsFromSheet(const OpenMask& mask, const Layer& inner);
    DrawList& use(SDL_Texture* texture, Blend blend, Filter filter = Filter::Smooth);

    const Viewport& viewport_;
    TextureStore& textures_;
    MaskSheets& sheets_;
    std::vector<Layer> layers_;
    std::vector<OpenMask> masks_;
    /// Held back until the end, so that it is not decoded if another picture covers it.
    std::optional<PlacedPicture> backdrop_;
    /// Premultiplied.
    std::optional<Pixel> veil_;
};

}  // namespace platform
