/*
 * Reads and writes UTF-8 one letter at a time; the reader moves ahead by at least a byte, so that
 * a loop over broken text ends.
 */
#include "platform/graphics/utf8.hpp"

#include <array>
#include <bit>

namespace platform {
namespace {

/// The first letter that needs as many continuation bytes as its index.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so 0xE2 0x82 0xAC makes 0x20AC.
    const auto length = static_cast<unsigned>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementLetter;

    char32_t letter = lead & (0x7FU >> length);
    for (unsigned i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text.empty() ? 0 : text.front());
        // The byte that does not fit stays in the text, as it may start the next letter.
        if ((next & 0xC0U) != 0x80U) return kReplacementLetter;
        letter = letter << 6U | (next & 0x3FU);
        text.remove_prefix(1);
    }
    const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
    // Longer forms than needed are refused, such as 0xC0 0x80 for 0.
    const bool valid = letter >= kLowest[length - 1] && letter <= 0x10FFFF && !surrogate;
    return valid ? letter : kReplacementLetter;
}

void appendLetter(std::string& text, char32_t letter) {
    constexpr std::array<char32_t, 4> kLead{0, 0xC0, 0xE0, 0xF0};
    unsigned continuations = 3;
    while (letter < kLowest[continuations]) --continuations;
    text += static_cast<char>(kLead[continuations] | letter >> (6 * continuations));
    while (continuations-- > 0) {
        text += static_cast<char>(0x80U | (letter >> (6 * continuations) & 0x3FU));
    }
}

}  // namespace platform
