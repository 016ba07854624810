#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementLetter = 0xFFFD;

/// Takes the first letter off a text that is not empty. A stray byte gives kReplacementLetter.
char32_t takeLetter(std::string_view& text);
void appendLetter(std::string& text, char32_t letter);

}  // namespace platform
