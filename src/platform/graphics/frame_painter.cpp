#include "platform/graphics/frame_painter.hpp"

#include "platform/graphics/band_pixels.hpp"
#include "platform/graphics/figure_mesh.hpp"
#include "platform/graphics/picture_source.hpp"
#include "platform/graphics/pixel_geometry.hpp"

namespace platform {
namespace {

using engine::Box;
using engine::Placement;
using engine::Size;
using engine::Transform;
using engine::Vec2;

constexpr Box kWhole{0, 0, 1, 1};
constexpr Pixel kUntinted{255, 255, 255, 255};

/// Keeps the filter from reaching into the frames beside `part`.
Box withoutNeighbours(Box part, Size texels) {
    if (part.left > 0) part.left += 1 / texels.width;
    if (part.right < 0.999F) part.right -= 1 / texels.width;
    if (part.top > 0) part.top += 1 / texels.height;
    if (part.bottom < 0.999F) part.bottom -= 1 / texels.height;
    return part;
}

/// The next of a few fixed magnifications, so that a text which grows is seldom rendered anew.
float textMagnification(float wanted) {
    constexpr float kStepsPerDoubling = 2;
    constexpr float kTolerance = 0.01F;
    const float step = std::ceil(std::log2(wanted) * kStepsPerDoubling - kTolerance);
    return std::clamp(std::exp2(step / kStepsPerDoubling), 0.25F, 8.0F);
}

/// The part of `kept` whose texels on the sheet the mask reached; nothing for none. The copy to
/// the screen lies a fraction of a pixel off the sheet's texels and reads the nearest one, so a
/// copy of all of `kept` would show, along its edges, texels that the mask never covered.
std::optional<Box> reachedPart(const Transform& toSheet, const Box& kept) {
    // Against ties between an edge and the centre of a texel, or a point that is read.
    constexpr float kHair = 0.02F;
    Box reached;
    if (isUpright(toSheet)) {
        // The texels whose centres the mask covered.
        const Box on = toSheet.apply(kept);
        const auto start = [](float edge) { return std::ceil(edge - 0.5F + kHair) + kHair; };
        const auto end = [](float edge) { return std::floor(edge + 0.5F - kHair) - kHair; };
        reached = {start(on.left), start(on.top), end(on.right), end(on.bottom)};
        if (reached.width() <= 0 || reached.height() <= 0) return {};
        return toSheet.inverse().apply(reached);
    }
    // Turned, a texel that is read has its centre within half a diagonal of the point read.
    constexpr float kHalfDiagonal = 0.7072F + kHair;
    const Size drawn = drawnSize(toSheet);
    const Vec2 inset{kHalfDiagonal / drawn.width, kHalfDiagonal / drawn.height};
    reached = {kept.left + inset.x, kept.top + inset.y, kept.right - inset.x,
               kept.bottom - inset.y};
    if (reached.width() <= 0 || reached.height() <= 0) return {};
    return reached;
}

}  // namespace

FramePainter::FramePainter(const Viewport& viewport, TextureStore& textures, MaskSheets& sheets,
                           DrawList& screen)
    : viewport_(viewport), textures_(textures), sheets_(sheets) {
    constexpr PixelRect kAnyScreen{0, 0, 1 << 16, 1 << 16};
    const PixelRect content = pixelsOf(viewport.area(), kAnyScreen);
    layers_.push_back({&screen, viewport.toOutput(), content});
    sheets.begin(content.width, content.height);
    screen.clear();
}

void FramePainter::picture(const engine::Picture& picture, const Box& part, const Box& box,
                           engine::Color tint, const Placement& placement) {
    const auto toPixels = visible(placement.transform, box);
    if (!toPixels) return;
    const PlacedPicture placed{&picture, part, box, *toPixels,
                               toPixel(tint.withAlpha(tint.a * placement.alpha))};
    const bool solid = placed.colour.a == 255;
    if (solid && static_cast<const PictureSource&>(picture).normal.opaque &&
        hideWhatIsBehind(*toPixels, box)) {
        backdrop_ = placed;
        return;
    }
    const Texture& texture = textureOf(placed);
    if (solid && texture.opaque) hideWhatIsBehind(*toPixels, box);
    addPicture(placed, texture);
}

Pixel FramePainter::paintBackdrop(DrawList& list) {
    layers_.front().list = &list;
    if (!veil_) {
        if (backdrop_) addPicture(*backdrop_, textureOf(*backdrop_));
        return toPixel(engine::kBlack);
    }
    if (backdrop_) {
        const auto kept = static_cast<std::uint8_t>(255 - veil_->a);
        backdrop_->colour = {kept, kept, kept, kept};
        addPicture(*backdrop_, textureOf(*backdrop_), Blend::Add);
    }
    return {veil_->r, veil_->g, veil_->b, 255};
}

const Texture& FramePainter::textureOf(const PlacedPicture& placed) {
    const Size drawn = drawnSize(placed.toPixels * mapping(placed.part, placed.box));
    return textures_.picture(*placed.picture, drawn);
}

void FramePainter::addPicture(const PlacedPicture& placed, const Texture& texture,
                              std::optional<Blend> blend) {
    const auto& [picture, part, box, toPixels, colour] = placed;
    const Box source = withoutNeighbours(part, texture.size);
    if (!texture.handle || !source.overlaps(texture.kept)) return;

    // Replacing is cheaper than blending, but not worth a draw call of its own for a small picture.
    const bool opaque = texture.opaque && colour.a == 255 && !texture.handle.shared();
    const Transform place = toPixels * mapping(source, box);
    // A shared texture keeps one filter, or each change would end a draw call.
    const bool exact = !texture.handle.shared() && fitsPixels(place, texture.size);
    const Filter filter = exact ? Filter::None : Filter::Smooth;
    use(texture.handle.get(), blend.value_or(opaque ? Blend::Replace : Blend::Over), filter)
        .addQuad(quadOf(source.intersected(texture.kept), place,
                        mapping(texture.kept, texture.within), colour));
}

void FramePainter::figure(const engine::Figure& figure, const Placement& placement) {
    const auto toPixels = visible(placement.transform, figure.box.grown(figure.stroke.width));
    if (!toPixels) return;
    if (std::min(figure.fill.from.a, figure.fill.to.a) * placement.alpha >= 1) {
        hideWhatIsBehind(*toPixels, figure.box.grown(-figure.cornerRadius));
    }
    if (addAsDisc(figure, *toPixels, placement.alpha) ||
        addAsVeil(figure, *toPixels, placement.alpha)) {
        return;
    }
    addFigure(use(plainTexture(toPixels->apply(figure.box)), Blend::Over), figure,
              {*toPixels, placement.alpha});
}

bool FramePainter::addAsVeil(const engine::Figure& figure, const Transform& toPixels, float alpha) {
    const Layer& screen = layers_.front();
    const Layer& layer = layers_.back();
    const bool plain =
        figure.fill.from == figure.fill.to && figure.stroke.width <= 0 && figure.cornerRadius <= 0;
    const bool onScreen = layer.list == screen.list && layer.clip == screen.clip;
    const bool nothingYet = onScreen && !screen.list->lastMaterial() && !veil_;
    if (!plain || !nothingYet || !viewport_.fillsOutput() || !textures_.blendsFreely() ||
        !isUpright(toPixels) || pixelsOf(toPixels.apply(figure.box), screen.clip) != screen.clip) {
        return false;
    }
    const Pixel colour = colourAt(figure.fill, figure.box, figure.box.centre(), alpha);
    if (colour.a == 255) return false;
    veil_ = colour;
    return true;
}

SDL_Texture* FramePainter::plainTexture(const Box& pixels) const {
    // Sampling costs little on a small figure, and it joins the draw call of the pictures before.
    constexpr float kMostPixels = 256 * 256;
    const Layer& layer = layers_.back();
    const Material* last = layer.list->lastMaterial();
    const bool small = pixels.width() * pixels.height() <= kMostPixels;
    if (!small || !last || last->blend != Blend::Over || last->clip != layer.clip ||
        !textures_.isAtlasPage(last->texture)) {
        return nullptr;
    }
    return last->texture;
}

bool FramePainter::addAsDisc(const engine::Figure& figure, const Transform& toPixels, float alpha) {
    const float radius = figure.cornerRadius;
    const bool plainCircle = figure.box.width() == 2 * radius &&
                             figure.box.height() == 2 * radius && figure.stroke.width <= 0 &&
                             figure.fill.from == figure.fill.to;
    if (!plainCircle || toPixels.apply(figure.box).width() > 4 * TextureStore::kDiscRadius) {
        return false;
    }
    const Box quad = figure.box.grown(radius / TextureStore::kDiscRadius);
    const Pixel colour = colourAt(figure.fill, figure.box, figure.box.centre(), alpha);
    const Texture& disc = textures_.disc();
    use(disc.handle.get(), Blend::Over)
        .addQuad(quadOf(quad, toPixels, mapping(quad, disc.within), colour));
    return true;
}

void FramePainter::text(const engine::TextLayout& layout, const engine::Fill& fill, bool /*echo*/,
                        const Placement& placement) {
    const Box box = Box::around({}, layout.size);
    auto toPixels = visible(placement.transform, box.grown(layout.style.font.size / 4));
    if (!toPixels || layout.style.font.size <= 0 || layout.size.width <= 0) return;
    const Vec2 scale = scaleOf(placement.transform);
    const float magnification = textMagnification(std::max(scale.x, scale.y));
    const auto [texture, page] = textures_.text(layout, viewport_.scale() * magnification);
    if (!texture.handle) return;

    if (isUpright(*toPixels) && std::abs(scale.x - magnification) < 1e-3F) {
        // Texels on whole pixels stay sharp.
        const Vec2 corner = toPixels->apply(Vec2{page.left, page.top});
        const Vec2 snapped{std::floor(corner.x + 0.49F), std::floor(corner.y + 0.49F)};
        toPixels->origin = toPixels->origin + snapped - corner;
    }
    const Box ink = mapping(kWhole, page).apply(texture.kept);
    Quad quad = quadOf(ink, *toPixels, mapping(ink, texture.within), {});
    const auto corners = cornersOf(ink);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].colour = colourAt(fill, box, corners[i], placement.alpha);
    }
    use(texture.handle.get(), Blend::Over).addQuad(quad);
}

void FramePainter::pushClip(const Box& area) {
    Layer layer = layers_.back();
    layer.clip = pixelsOf(layer.toPixels.apply(area), layer.clip);
    layers_.push_back(layer);
}

void FramePainter::pushMask(const engine::Picture& mask, const Box& box,
                            const Transform& transform) {
    const Layer outer = layers_.back();
    const auto depth = static_cast<int>(masks_.size());
    OpenMask& open = masks_.emplace_back();
    Layer& inner = layers_.emplace_back(outer);
    const bool inSight = visible(transform, box).has_value();
    inner.clip = {};
    if (!inSight) return;

    open.place = transform * mapping(kWhole, box);
    const Transform toPixels = outer.toPixels * open.place;
    open.texture = &textures_.mask(mask, drawnSize(toPixels));
    const PixelRect area = pixelsOf(toPixels.apply(open.texture->kept), outer.clip);
    if (!open.texture->handle || area.empty()) return;

    inner.clip = area;
    // A plain white rectangle is no more than a clip; with no sheet to be had, so is any mask.
    if (open.texture->opaque && isUpright(toPixels)) return;
    takeSlot(open, inner, toPixels.apply(open.texture->kept), area, depth);
}

void FramePainter::takeSlot(OpenMask& mask, Layer& inner, const Box& extent,
                            const PixelRect& inSight, int depth) {
    // The whole extent, its corner on a whole pixel of the sheet: then a mask that only moves
    // leaves its sheet as it was. One larger than a sheet keeps to the part in sight.
    Vec2 corner{extent.left, extent.top};
    auto slot = sheets_.reserve(static_cast<int>(std::ceil(extent.width())) + 1,
                                static_cast<int>(std::ceil(extent.height())) + 1, depth);
    if (!slot) {
        slot = sheets_.reserve(inSight.width, inSight.height, depth);
        corner = {static_cast<float>(inSight.x), static_cast<float>(inSight.y)};
    }
    if (!slot) return;
    mask.sheet = slot->texture;
    mask.sheetArea = slot->sheet;
    const Vec2 slotCorner{static_cast<float>(slot->area.x), static_cast<float>(slot->area.y)};
    inner = {slot->list, Transform::placing(slotCorner - corner) * inner.toPixels, slot->area};
}

void FramePainter::popMask() {
    const OpenMask open = masks_.back();
    const Layer inner = layers_.back();
    masks_.pop_back();
    if (open.sheet && open.texture->bands.empty()) {
        const Box& kept = open.texture->kept;
        use(open.texture->handle.get(), Blend::Mask)
            .addQuad(quadOf(kept, inner.toPixels * open.place, mapping(kept, open.texture->within),
                            kUntinted));
    }
    layers_.pop_back();
    if (!open.sheet) return;

    if (open.texture->bands.empty()) {
        const auto reached = reachedPart(inner.toPixels * open.place, open.texture->kept);
        if (reached) copyFromSheet(open, inner, *reached);
    }
    if (!open.texture->bands.empty()) copyBandsFromSheet(open, inner);
}

void FramePainter::copyFromSheet(const OpenMask& mask, const Layer& inner, const Box& part) {
    const Transform toPixels = layers_.back().toPixels * mask.place;
    const Transform toSheet = inner.toPixels * mask.place;
    const Transform toTexels = mapping(mask.sheetArea.box(), kWhole);

    // The part is cut to the slot, or it would show the slot's neighbours.
    std::vector<Vec2> polygon;
    for (const Vec2 corner : cornersOf(part)) polygon.push_back(toSheet.apply(corner));
    polygon = clipped(polygon, inner.clip.box());
    const auto vertex = [&](Vec2 onSheet) {
        return Vertex{onSheet + toPixels.origin - toSheet.origin, kUntinted,
                      inTexture(toTexels.apply(onSheet))};
    };
    DrawList& list = use(mask.sheet, Blend::Over, Filter::None);
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        list.addTriangle(vertex(polygon[0]), vertex(polygon[i - 1]), vertex(polygon[i]));
    }
}

void FramePainter::copyBandsFromSheet(const OpenMask& mask, const Layer& inner) {
    // The sheet lies a fraction of a pixel off the screen: each pixel reads the texel nearest to
    // it, and rectangles of whole pixels go through SDL's copy, which cuts fractions off.
    const Transform toPixels = layers_.back().toPixels * mask.place;
    const Vec2 offset = toPixels.origin - (inner.toPixels * mask.place).origin;
    const Vec2 shift{std::round(offset.x), std::round(offset.y)};
    const PixelRect slot{inner.clip.x + static_cast<int>(shift.x),
                         inner.clip.y + static_cast<int>(shift.y), inner.clip.width,
                         inner.clip.height};
    const PixelRect within = pixelsOf(slot.box(), layers_.back().clip);
    // A quarter of a texel in, or SDL's rounding down might take the texel before.
    constexpr float kInward = 0.25F;
    const Transform toTexels =
        mapping(mask.sheetArea.box(), kWhole) * Transform::placing(Vec2{kInward, kInward} - shift);
    DrawList& list = use(mask.sheet, Blend::Over, Filter::None);
    for (const PixelRect& run : pixelsInBands(mask.texture->bands, toPixels, within)) {
        list.addQuad(quadOf(run.box(), {}, toTexels, kUntinted));
    }
}

std::optional<Transform> FramePainter::visible(const Transform& transform, const Box& box) const {
    const Layer& layer = layers_.back();
    const Transform toPixels = layer.toPixels * transform;
    const Vec2 scale = scaleOf(toPixels);
    const bool flat = scale.x * box.width() == 0 || scale.y * box.height() == 0;
    if (flat || layer.clip.empty() || !toPixels.apply(box).overlaps(layer.clip.box())) return {};
    return toPixels;
}

bool FramePainter::hideWhatIsBehind(const Transform& toPixels, const Box& box) {
    const Layer& screen = layers_.front();
    const Layer& layer = layers_.back();
    if (layer.list != screen.list || !isUpright(toPixels) || box.width() <= 0 ||
        box.height() <= 0 || pixelsOf(toPixels.apply(box), layer.clip) != screen.clip) {
        return false;
    }
    backdrop_.reset();
    veil_.reset();
    screen.list->clear();
    sheets_.discard();
    return true;
}

DrawList& FramePainter::use(SDL_Texture* texture, Blend blend, Filter filter) {
    const Layer& layer = layers_.back();
    layer.list->use({texture, blend, layer.clip, filter});
    return *layer.list;
}

}  // namespace platform
