#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

struct SDL_Surface;

namespace platform {

/// The colours are multiplied by the alpha, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// For whatever expects colours that are not multiplied by the alpha.
    void straighten();

    friend bool operator==(Pixel, Pixel) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    engine::Box box() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                static_cast<float>(y + height)};
    }

    friend bool operator==(PixelRect, PixelRect) = default;
};

/// Pixels in memory. It is empty when it could not be read.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// Halved `halvings` times, as `halved` does, without ever holding the file's full size.
    static Bitmap load(const std::filesystem::path& file, int halvings = 0);
    static Bitmap decode(std::string_view bytes);
    /// Throws std::runtime_error when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool empty() const { return pixels_.empty(); }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    std::span<Pixel> pixels() { return pixels_; }

    bool opaque() const;
    /// What is not transparent, and one pixel around it for the filter to fade into.
    PixelRect ink() const;
    Bitmap halved() const;
    /// White, and as opaque as it was bright.
    void turnIntoMask();

private:
    static Bitmap from(SDL_Surface* decoded);
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
