/*
 * Turns picture files, masks, lettering and a disc into textures, each looked up in the cache by a
 * key together with a function that can make it. Files are read at a halved size chosen from the
 * size on screen, so that a large picture drawn small takes little memory. Zoom files are decoded
 * on another thread: picture() starts that and falls back on another texture, and takeDecoded()
 * has to be called later to upload the result. New bitmaps end in upload(), which trims them to
 * their ink and chooses between the atlas and a texture of their own.
 */
#include "platform/graphics/texture_store.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/graphics/fonts.hpp"

namespace platform {
namespace {

using engine::Box;
using engine::Size;

// In texels to a pixel: below the first a picture looks blurred, above the second jagged.
constexpr float kTooCoarse = 0.7F;
constexpr float kTooFine = 1.75F;
constexpr int kMaxHalvings = 4;

// Zoomed pictures are huge, and a score or a countdown never shows the same text again.
constexpr int kZoomIdleFrames = 10;
constexpr int kTextIdleFrames = 120;

constexpr float kMaxTextSide = 4096;
constexpr float kMaxTextPixels = 2048 * 1024;
constexpr float kMaxLetterPixels = 400;
/// Room for accents and tails outside the text's box, in font sizes.
constexpr float kTextMargin = 0.25F;

/// In the direction that is stretched most, so that reducing never blurs.
float texelsPerPixel(Size texels, Size drawn) {
    return std::min(texels.width / drawn.width, texels.height / drawn.height);
}

/// What making a texture holds at most: the bitmap, and the texture as it is uploaded.
std::size_t makingBytes(Size pixels, int halvings = 0) {
    const float side = static_cast<float>(1 << halvings);
    const float texels = std::ceil(pixels.width / side) * std::ceil(pixels.height / side);
    return 2 * static_cast<std::size_t>(texels) * sizeof(Pixel);
}

int halvingsFor(float texelsPerPixel) {
    int halvings = 0;
    // A ratio of 3.6 goes to 1.8 and then 0.9, which is 2 halvings. The limit also ends the loop
    // when the ratio is infinite, as for a drawn size of zero.
    for (; texelsPerPixel > kTooFine && halvings < kMaxHalvings; ++halvings) texelsPerPixel /= 2;
    return halvings;
}

Box fractionsOf(Size whole, PixelRect part) {
    return engine::Transform::placing({}, 0, {1 / whole.width, 1 / whole.height}).apply(part.box());
}

// Cuts the solid parts of a mask into boxes, in fractions of its size. Each run of texels in a row
// that are at least half opaque gives a box, but a run right below the last box and with the same
// ends only lengthens it. Rows of several runs are not merged, as their boxes take turns at the
// back of the list.
std::vector<Box> bandsOf(const Bitmap& mask) {
    // Each edge is its texel's count over the size, so that a band's bottom is exactly the top of
    // the band below: a pixel whose centre lies on that edge cannot fall between the two.
    const auto fraction = [](int texel, int texels) {
        return static_cast<float>(texel) / static_cast<float>(texels);
    };
    std::vector<Box> bands;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const int start = x;
            while (x < mask.width() && mask.at(x, y).a >= 128) ++x;
            if (x == start) continue;
            const Box band{fraction(start, mask.width()), fraction(y, mask.height()),
                           fraction(x, mask.width()), fraction(y + 1, mask.height())};
            if (!bands.empty() && bands.back().left == band.left &&
                bands.back().right == band.right && bands.back().bottom == band.top) {
                bands.back().bottom = band.bottom;
            } else {
                bands.push_back(band);
            }
        }
    }
    return bands;
}

/// As a mask, the same as any opaque one.
Bitmap plainWhite() {
    Bitmap white(2, 2);
    std::ranges::fill(white.pixels(), Pixel{255, 255, 255, 255});
    return white;
}

}  // namespace

// The normal file serves until it would be stretched past kTooCoarse. The cast is unchecked, so
// the picture must really be a PictureSource.
const Texture& TextureStore::picture(const engine::Picture& picture, Size drawn) {
    const auto& source = static_cast<const PictureSource&>(picture);
    if (source.zoom && texelsPerPixel(source.normal.pixels, drawn) < kTooCoarse) {
        if (const Texture* texture = zoomed(*source.zoom, drawn)) return *texture;
    }
    return normal(source, drawn, Use::Picture);
}

const Texture& TextureStore::mask(const engine::Picture& picture, Size drawn) {
    return normal(static_cast<const PictureSource&>(picture), drawn, Use::Mask);
}

const Texture& TextureStore::normal(const PictureSource& source, Size drawn, Use use) {
    const int halvings = halvingsFor(texelsPerPixel(source.normal.pixels, drawn));
    const auto make = [&] {
        Bitmap bitmap = source.read(source.normal, halvings);
        if (use == Use::Picture) return upload(std::move(bitmap));

        bitmap.turnIntoMask();
        // Drawn as a clip alone, however large the file: a full-screen one took megabytes.
        if (bitmap.opaque()) bitmap = plainWhite();
        // Worked out before the bitmap is moved away. An opaque mask, by now 2 by 2, gives a
        // single band from 0 to 1 both ways.
        auto bands = device_.canMask() ? std::vector<Box>{} : bandsOf(bitmap);
        Texture texture = upload(std::move(bitmap), false);
        texture.bands = std::move(bands);
        return texture;
    };
    return cache_.get(key(use, source.normal, halvings), TextureCache::kWhileThereIsRoom, make,
                      makingBytes(source.normal.pixels, halvings));
}

const Texture* TextureStore::zoomed(const PictureSource::Rendition& zoom, Size drawn) {
    const int halvings = halvingsFor(texelsPerPixel(zoom.pixels, drawn));
    if (const Texture* texture = cache_.find(key(Use::Picture, zoom, halvings))) return texture;
    if (!decoding()) {
        // A copy, because the loop below and later lookups overwrite key_.
        decodedKey_ = key(Use::Picture, zoom, halvings);
        decoded_ = std::async(std::launch::async, [file = zoom.path, halvings] {
            return Bitmap::load(file, halvings);
        });
    }
    for (int other = 0; other <= kMaxHalvings; ++other) {
        if (const Texture* texture = cache_.find(key(Use::Picture, zoom, other))) return texture;
    }
    return nullptr;
}

void TextureStore::takeDecoded() {
    using namespace std::chrono_literals;
    if (!decoding() || decoded_.wait_for(0s) != std::future_status::ready) return;
    // This empties the future, so that decoding() turns false and zoomed() may start the next
    // file.
    Bitmap bitmap = decoded_.get();
    const std::size_t bytes = makingBytes(bitmap.size());
    const auto make = [&] { return upload(std::move(bitmap)); };
    cache_.get(decodedKey_, kZoomIdleFrames, make, bytes);
}

// The cached textures go before the atlas whose pages they use. A decoding under way is left
// alone, as its bitmap lies in ordinary memory.
void TextureStore::clear() {
    cache_.clear();
    atlas_.clear();
}

const std::string& TextureStore::key(Use use, const PictureSource::Rendition& rendition,
                                     int halvings) {
    // Gives "p2" for a picture halved twice. One digit is enough up to kMaxHalvings, and the first
    // letter keeps these keys apart from those of texts and the disc.
    key_.assign({static_cast<char>(use), static_cast<char>('0' + halvings)});
    return key_.append(rendition.key);
}

TextureStore::Lettering TextureStore::text(const engine::TextLayout& layout, float scale) {
    const engine::Font& font = layout.style.font;
    // An outsize text is rendered coarser, down to a pixel a unit, and beyond that cut off.
    const float fit =
        std::min(kMaxTextSide / (std::max(layout.size.width, layout.size.height) + font.size),
                 std::sqrt(kMaxTextPixels / (layout.size.width * layout.size.height + 1)));
    // For 4000 by 100 units in size 40, fit is 4096 / 4040, about 1.01, and a scale of 2 drops to
    // that. For 8000 units it would be 0.51 but is held at 1, and side() then cuts the page.
    scale = std::min({scale, std::max(fit, 1.0F), kMaxLetterPixels / font.size});
    const float margin = std::ceil(font.size * scale * kTextMargin);

    key_.clear();
    // Made from the limited scale, so that requests beyond the limit share one texture.
    fmt::format_to(std::back_inserter(key_), "t{} {} {} {} {} {}", font.name, font.size,
                   layout.style.wrapWidth, layout.style.centredLines, std::lround(scale * 4096),
                   layout.string);
    const auto side = [&](float units) {
        return static_cast<int>(std::min(units * scale + 2 * margin + 1, kMaxTextSide));
    };
    const int width = side(layout.size.width);
    const int height = side(layout.size.height);
    const auto write = [&] {
        Bitmap page(width, height);
        fonts_.write(layout, scale, {margin, margin}, page);
        return upload(std::move(page));
    };
    const Texture& texture =
        cache_.get(key_, kTextIdleFrames, write,
                   makingBytes(Size{static_cast<float>(width), static_cast<float>(height)}));

    // Right and bottom are measured from the page below, not from the layout, as the page was
    // rounded to whole pixels and may have been cut.
    const Box box = Box::around({}, layout.size).grown(margin / scale);
    return {texture,
            {box.left, box.top, box.left + texture.size.width / scale,
             box.top + texture.size.height / scale}};
}

const Texture& TextureStore::disc() {
    key_ = "disc";
    return cache_.get(key_, TextureCache::kWhileThereIsRoom, [this] {
        constexpr int kSide = 2 * kDiscRadius + 2;
        Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double distance = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
                // Cover falls from 1 to 0 across one pixel at the rim: at distance 16 it is 0.5,
                // stored as 128. The outermost texels lie more than 16.5 from the centre and stay
                // clear.
                const double cover = std::clamp(kDiscRadius + 0.5 - distance, 0.0, 1.0);
                const auto value = static_cast<std::uint8_t>(std::lround(255 * cover));
                bitmap.at(x, y) = {value, value, value, value};
            }
        }
        return upload(std::move(bitmap));
    });
}

Texture TextureStore::upload(Bitmap bitmap, bool onAtlas) {
    const PixelRect ink = bitmap.ink();
    if (ink.empty()) return {};
    Texture texture{
        .size = bitmap.size(),
        .kept = fractionsOf(bitmap.size(), ink),
        .opaque = bitmap.opaque(),
        .bytes = static_cast<std::size_t>(ink.width * ink.height) * sizeof(Pixel),
    };
    // When the atlas does not take the ink, it gets a texture of its own. The fields above are
    // filled first, because the bitmap is then moved away.
    if (auto part = onAtlas ? atlas_.add(bitmap, ink) : std::nullopt) {
        texture.handle = TextureHandle(std::move(part->page));
        texture.within = part->within;
        return texture;
    }
    texture.handle = device_.upload(std::move(bitmap), ink);
    return texture;
}

}  // namespace platform
