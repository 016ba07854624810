#include "platform/graphics/typeface.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "platform/graphics/sdl_handle.hpp"
#include "platform/graphics/utf8.hpp"

namespace platform {
namespace {

/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 500;
/// Sizes are whole points; at this many dots an inch, a point is an eighth of a pixel.
constexpr unsigned kFineDpi = 9;
constexpr float kPointsPerPixel = 72.0F / kFineDpi;

void stamp(const SDL_Surface& letters, int left, int top, Bitmap& page) {
    const int right = std::min(left + letters.w, page.width());
    const int bottom = std::min(top + letters.h, page.height());
    const auto* pixels = static_cast<const Uint32*>(letters.pixels);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        const Uint32* row = pixels + static_cast<std::ptrdiff_t>(y - top) * (letters.pitch / 4);
        for (int x = std::max(left, 0); x < right; ++x) {
            const auto cover = static_cast<std::uint8_t>(row[x - left] >> 24U);
            if (cover > page.at(x, y).a) page.at(x, y) = {cover, cover, cover, cover};
        }
    }
}

}  // namespace

struct Typeface::Faces {
    explicit Faces(const std::filesystem::path& file) {
        TTF_Init();
        measuring = TTF_OpenFont(file.c_str(), kMeasuringSize);
        writing = TTF_OpenFont(file.c_str(), kMeasuringSize);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        TTF_CloseFont(writing);
        TTF_CloseFont(measuring);
        TTF_Quit();
    }

    // Two, because a change of size empties a face's cache of letters.
    TTF_Font* measuring;
    TTF_Font* writing;
    int writingPoints = 0;
};

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file) {
    auto faces = std::make_unique<Faces>(file);
    if (!faces->measuring || !faces->writing) return nullptr;
    TTF_SetFontHinting(faces->measuring, TTF_HINTING_NONE);
    // Letters keep their exact places, so that a line is as wide as it was measured.
    TTF_SetFontHinting(faces->writing, TTF_HINTING_LIGHT_SUBPIXEL);
    return std::unique_ptr<Typeface>(new Typeface(std::move(faces)));
}

Typeface::Typeface(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t letter) const {
    return TTF_GlyphIsProvided32(faces_->measuring, letter) != 0;
}

float Typeface::width(const std::string& text) const {
    int pixels = 0;
    TTF_SizeUTF8(faces_->measuring, text.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / kMeasuringSize;
}

float Typeface::capHeight() const {
    int top = 0;
    TTF_GlyphMetrics32(faces_->measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringSize;
}

void Typeface::write(const std::string& text, float size, int x, int baseline, Bitmap& page) {
    TTF_Font* const face = faces_->writing;
    const auto points = static_cast<int>(std::lround(std::max(size, 1.0F) * kPointsPerPixel));
    if (points != faces_->writingPoints) TTF_SetFontSizeDPI(face, points, kFineDpi, kFineDpi);
    faces_->writingPoints = points;

    const SdlHandle<SDL_Surface> letters(
        TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    if (!letters) return;
    // A letter that rises above the font's ascent pushes the whole line down in its surface.
    int ascent = TTF_FontAscent(face);
    for (std::string_view rest = text; !rest.empty();) {
        int top = 0;
        TTF_GlyphMetrics32(face, takeLetter(rest), nullptr, nullptr, nullptr, &top, nullptr);
        ascent = std::max(ascent, top);
    }
    stamp(*letters, x, baseline - ascent, page);
}

}  // namespace platform
