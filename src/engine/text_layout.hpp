#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/services/media.hpp"

namespace engine {

/// The height of a line in every font, as a multiple of its size.
inline constexpr float kLineHeight = 1.2F;

struct TextStyle {
    Font font;
    /// With 0, lines break only at newlines and the text is as wide as its longest line.
    float wrapWidth = 0;
    /// Each line centred in the text's width rather than starting at its left edge.
    bool centredLines = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A string broken into lines. It never changes once made.
struct TextLayout {
    std::string string;
    TextStyle style;
    std::vector<std::string> lines;
    Size size;
};

class Typesetter {
public:
    explicit Typesetter(Media& media) : media_(media) {}

    std::shared_ptr<const TextLayout> layOut(const std::string& string, const TextStyle& style);

private:
    void wrap(std::string_view paragraph, TextLayout& layout);
    std::size_t fittingLength(std::string_view text, const TextStyle& style);

    Media& media_;
    // The layers of one styled text ask for the same layout one after the other.
    std::shared_ptr<const TextLayout> last_;
};

}  // namespace engine
