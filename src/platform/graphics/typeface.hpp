#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/graphics/bitmap.hpp"

namespace platform {

/// One font file. Lengths are multiples of the font's size, and so the same at any resolution.
class Typeface {
public:
    /// Null when the file is not a font.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& file);
    ~Typeface();

    bool has(char32_t letter) const;
    float width(const std::string& text) const;
    float capHeight() const;
    /// Writes in white, `size` pixels large, from a point on the baseline.
    void write(const std::string& text, float size, int x, int baseline, Bitmap& page);

private:
    struct Faces;
    explicit Typeface(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> faces_;
};

}  // namespace platform
