#include "platform/graphics/texture_atlas.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Enough for the small pictures of a few screens; beyond it they have textures of their own.
constexpr std::size_t kMostPages = 4;
/// Where texel (0, 0) lies, which is what plain figures are given.
constexpr PixelRect kWhiteCorner{0, 0, 4, 4};

/// The part with a border that repeats its edge, so that the filter reads no neighbour.
Bitmap bordered(const Bitmap& bitmap, PixelRect part) {
    Bitmap framed(part.width + 2, part.height + 2);
    for (int y = 0; y < framed.height(); ++y) {
        const int fromY = part.y + std::clamp(y - 1, 0, part.height - 1);
        for (int x = 0; x < framed.width(); ++x) {
            framed.at(x, y) = bitmap.at(part.x + std::clamp(x - 1, 0, part.width - 1), fromY);
        }
    }
    return framed;
}

}  // namespace

std::optional<TextureAtlas::Part> TextureAtlas::add(const Bitmap& bitmap, PixelRect part) {
    const int width = part.width + 2;
    const int height = part.height + 2;
    if (std::max(width, height) > kLargestSide) return {};
    const auto found = room(width, height);
    if (!found) return {};
    auto [page, area] = *found;
    if (!device_.update(*page->texture, area, bordered(bitmap, part))) return {};
    constexpr float kSide = kPageSide;
    return Part{page->texture,
                {(area.x + 1) / kSide, (area.y + 1) / kSide, (area.x + 1 + part.width) / kSide,
                 (area.y + 1 + part.height) / kSide}};
}

bool TextureAtlas::isPage(const SDL_Texture* texture) const {
    return texture && std::ranges::any_of(
                          pages_, [&](const Page& page) { return page.texture.get() == texture; });
}

std::optional<std::pair<TextureAtlas::Page*, PixelRect>> TextureAtlas::room(int width, int height) {
    const auto placed = [&](Page& page) {
        return page.parts.place(width, height, kPageSide, kPageSide);
    };
    for (Page& page : pages_) {
        // A page that no part uses any more starts again from its first row.
        if (page.texture.use_count() == 1) page.parts = RowPacking(kWhiteCorner);
        if (const auto area = placed(page)) return std::pair{&page, *area};
    }
    if (pages_.size() == kMostPages) return {};
    std::shared_ptr<SDL_Texture> texture = device_.createPage(kPageSide, kPageSide);
    Bitmap white(kWhiteCorner.width, kWhiteCorner.height);
    std::ranges::fill(white.pixels(), Pixel{255, 255, 255, 255});
    if (!texture || !device_.update(*texture, kWhiteCorner, std::move(white))) return {};
    Page& page = pages_.emplace_back(Page{std::move(texture), RowPacking(kWhiteCorner)});
    return std::pair{&page, *placed(page)};
}

}  // namespace platform
