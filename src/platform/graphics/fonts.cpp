/*
 * Measures and writes lines of text with typefaces that are opened when first asked for. Both
 * `width` and `write` have `runs` split a line wherever the typeface changes, so a line is
 * measured with the same typefaces that draw it. The runs point to typefaces owned by the map,
 * where they stay as long as the Fonts object does.
 */
#include "platform/graphics/fonts.hpp"

#include <algorithm>

#include "platform/graphics/utf8.hpp"

namespace platform {
namespace {

/// No screen shows more of one line, and names come from the network.
constexpr std::size_t kMaxLineBytes = 1024;
/// Keeps what is rendered at once small, so that writing can stop at the edge of the page.
constexpr std::size_t kMaxRunBytes = 128;

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Fonts::Fonts(std::filesystem::path folder, MissingAssets& missing)
    : folder_(std::move(folder)), missing_(missing) {}

float Fonts::width(const engine::Font& font, std::string_view line) {
    float width = 0;
    for (const Run& run : runs(font.name, line)) width += run.typeface->width(run.text);
    return width * font.size;
}

void Fonts::write(const engine::TextLayout& layout, float scale, engine::Vec2 corner,
                  Bitmap& page) {
    const engine::Font& font = layout.style.font;
    const Typeface* const main = typefaceFor('H', font.name);
    if (!main) return;
    const float size = font.size * scale;
    // Capitals sit in the middle of the line, whatever room the font itself would leave.
    float baseline = corner.y + size * (engine::kLineHeight + main->capHeight()) / 2;
    const float boxWidth = layout.size.width * scale;
    for (const std::string& line : layout.lines) {
        if (baseline - size > static_cast<float>(page.height())) break;
        const std::vector<Run> lineRuns = runs(font.name, line);
        float x = corner.x;
        if (layout.style.centredLines) {
            float lineWidth = 0;
            for (const Run& run : lineRuns) lineWidth += run.typeface->width(run.text) * size;
            // A line wider than its box starts at the left edge rather than before it.
            x += std::max(0.0F, boxWidth - lineWidth) / 2;
        }
        for (const Run& run : lineRuns) {
            if (x > static_cast<float>(page.width())) break;
            // Only the place handed over is rounded; `x` keeps its fraction, so errors do not add
            // up from run to run.
            run.typeface->write(run.text, size, nearest(x), nearest(baseline), page);
            x += run.typeface->width(run.text) * size;
        }
        baseline += size * engine::kLineHeight;
    }
}

Typeface* Fonts::typeface(const std::string& name) {
    const auto [entry, isNew] = typefaces_.try_emplace(name);
    // A failed search leaves a null entry behind, so a missing font is looked for and reported
    // once.
    if (isNew) {
        entry->second = Typeface::open(folder_ / (name + ".otf"));
        if (!entry->second) entry->second = Typeface::open(folder_ / (name + ".ttf"));
        if (!entry->second) missing_.report(name);
    }
    return entry->second.get();
}

Typeface* Fonts::typefaceFor(char32_t letter, const std::string& font) {
    Typeface* const own = typeface(font);
    if (own && own->has(letter)) return own;
    Typeface* const fallback = typeface("fallback");
    // The fallback is taken even if it lacks the letter too. Null means that neither font could be
    // opened.
    return fallback ? fallback : own;
}

std::vector<Fonts::Run> Fonts::runs(const std::string& font, std::string_view line) {
    std::vector<Run> runs;
    for (line = line.substr(0, kMaxLineBytes); !line.empty();) {
        // Control characters become blanks.
        const char32_t letter = std::max(takeLetter(line), U' ');
        Typeface* const face = typefaceFor(letter, font);
        if (!face) break;
        // With a font that lacks only "é", "café x" becomes the runs "caf", "é" and " x". The
        // length is tested before adding, so a run may pass the limit by part of a letter.
        if (runs.empty() || runs.back().typeface != face ||
            runs.back().text.size() >= kMaxRunBytes) {
            runs.push_back({face, {}});
        }
        appendLetter(runs.back().text, letter);
    }
    return runs;
}

}  // namespace platform
