#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text_layout.hpp"
#include "platform/graphics/missing_assets.hpp"
#include "platform/graphics/typeface.hpp"

namespace platform {

/// The game's fonts by name, each backed by the font "fallback" for the letters it lacks.
class Fonts {
public:
    Fonts(std::filesystem::path folder, MissingAssets& missing);

    float width(const engine::Font& font, std::string_view line);
    /// Writes a text in white at `scale` pixels to a unit, with its box starting at `corner`.
    void write(const engine::TextLayout& layout, float scale, engine::Vec2 corner, Bitmap& page);

private:
    /// Letters of one typeface, as valid UTF-8.
    struct Run {
        Typeface* typeface;
        std::string text;
    };

    Typeface* typeface(const std::string& name);
    Typeface* typefaceFor(char32_t letter, const std::string& font);
    std::vector<Run> runs(const std::string& font, std::string_view line);

    std::filesystem::path folder_;
    MissingAssets& missing_;
    std::map<std::string, std::unique_ptr<Typeface>> typefaces_;
};

}  // namespace platform
