#include "platform/graphics/bitmap.hpp"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "platform/graphics/sdl_handle.hpp"

namespace platform {
namespace {

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

SdlHandle<SDL_Surface> surfaceOver(Bitmap& bitmap) {
    return SdlHandle<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                           32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int colour) { return byte((colour * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// Decodes straight into the bitmap, so that a large picture is never held twice.
Bitmap fromPng(png_image& png) {
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    const bool read = png_image_finish_read(&png, nullptr, bitmap.pixels().data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) return {};
    premultiply(bitmap);
    return bitmap;
}

}  // namespace

void Pixel::straighten() {
    if (a == 0 || a == 255) return;
    const auto scaled = [this](int colour) { return byte(std::min(colour * 255 / a, 255)); };
    *this = {scaled(r), scaled(g), scaled(b), a};
}

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str()) != 0) return fromPng(png);
    return from(IMG_Load(file.c_str()));
}

Bitmap Bitmap::decode(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0) {
        return fromPng(png);
    }
    return from(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

Bitmap Bitmap::from(SDL_Surface* decoded) {
    const SdlHandle<SDL_Surface> source(decoded);
    if (!source) return {};
    Bitmap bitmap(source->w, source->h);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    premultiply(bitmap);
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    Bitmap straight = *this;
    std::ranges::for_each(straight.pixels_, &Pixel::straighten);
    if (IMG_SavePNG(surfaceOver(straight).get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Bitmap::ink() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        int first = 0;
        int end = width_;
        while (first < end && at(first, y).a == 0) ++first;
        while (first < end && at(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width_) - left, std::min(bottom + 1, height_) - top};
}

Bitmap Bitmap::halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int beside = std::min(2 * x + 1, width_ - 1);
            const Pixel p = at(2 * x, 2 * y);
            const Pixel q = at(beside, 2 * y);
            const Pixel r = at(2 * x, below);
            const Pixel s = at(beside, below);
            half.at(x, y) = {
                byte((p.r + q.r + r.r + s.r + 2) / 4), byte((p.g + q.g + r.g + s.g + 2) / 4),
                byte((p.b + q.b + r.b + s.b + 2) / 4), byte((p.a + q.a + r.a + s.a + 2) / 4)};
        }
    }
    return half;
}

void Bitmap::turnIntoMask() {
    for (Pixel& pixel : pixels_) {
        const std::uint8_t brightness = byte((pixel.r + pixel.g + pixel.b) / 3);
        pixel = {brightness, brightness, brightness, brightness};
    }
}

}  // namespace platform
