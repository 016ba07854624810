/*
 * Splits the text at its first "x" and accepts it only if both halves are whole numbers within the
 * limits; everything else ends in the same exception.
 */
#include "platform/services/screen_size.hpp"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {

namespace {

// Both limits are themselves allowed.
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // Parsing stops at the first character that is no digit, so "1136x640x2" fails because its
    // second half does not end after 640. Empty or overflowing text leaves pixels at 0, which the
    // lower limit refuses; a negative number falls to the same test.
    if (end != text.end() || pixels < kShortestSide || pixels > kLongestSide) return {};
    return static_cast<float>(pixels);
}

}  // namespace

engine::Size parseScreenSize(std::string_view text) {
    if (const auto cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(fmt::format("--size: {} is not WxH with sides from {} to {}", text,
                                            kShortestSide, kLongestSide));
}

}  // namespace platform
