/*
 * Breaks a string into lines that fit a style's wrap width and measures the block they form. The
 * string is split at its newlines, each paragraph is cut in turn into lines that fit, and all
 * lines gather in one layout. The last layout is kept, so that asking again with an equal string
 * and style returns the same object.
 */
#include "engine/text_layout.hpp"

namespace engine {
namespace {

/// The end of the UTF-8 letter that starts at `at`.
std::size_t letterEnd(std::string_view text, std::size_t at) {
    // Skips the continuation bytes, whose top two bits are 10, so that a cut falls between
    // letters.
    do {
        ++at;
    } while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U);
    return at;
}

}  // namespace

std::shared_ptr<const TextLayout> Typesetter::layOut(const std::string& string,
                                                     const TextStyle& style) {
    if (last_ && last_->string == string && last_->style == style) return last_;

    TextLayout layout{string, style};
    // With `<=` the empty string gives one empty line, and "a\n" gives two, "a" and an empty one.
    for (std::size_t start = 0; start <= string.size();) {
        const std::size_t end = std::min(string.find('\n', start), string.size());
        wrap(std::string_view(string).substr(start, end - start), layout);
        start = end + 1;
    }

    layout.size = {style.wrapWidth,
                   static_cast<float>(layout.lines.size()) * style.font.size * kLineHeight};
    if (style.wrapWidth <= 0) {
        for (const std::string& line : layout.lines) {
            layout.size.width = std::max(layout.size.width, media_.textWidth(style.font, line));
        }
    }
    last_ = std::make_shared<const TextLayout>(std::move(layout));
    return last_;
}

void Typesetter::wrap(std::string_view paragraph, TextLayout& layout) {
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
        const std::size_t length = fittingLength(paragraph, layout.style);
        layout.lines.emplace_back(paragraph.substr(0, length));
        // Spaces at the break are dropped, so that the next line starts with a word.
        paragraph.remove_prefix(
            std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

/// As many whole words as fit; of a word wider than the line, as many letters, and at least one.
std::size_t Typesetter::fittingLength(std::string_view text, const TextStyle& style) {
    const auto fits = [&](std::size_t length) {
        return media_.textWidth(style.font, text.substr(0, length)) <= style.wrapWidth;
    };
    if (style.wrapWidth <= 0 || text.empty()) return text.size();

    std::size_t length = 0;
    while (length < text.size()) {
        // The search starts past the space that ended the last word: in "ab cd" the ends are 2 and
        // then 5.
        const std::size_t wordEnd = std::min(text.find(' ', length + 1), text.size());
        if (!fits(wordEnd)) break;
        length = wordEnd;
    }
    if (length > 0) return length;

    length = letterEnd(text, 0);
    while (length < text.size() && fits(letterEnd(text, length))) length = letterEnd(text, length);
    return length;
}

}  // namespace engine
