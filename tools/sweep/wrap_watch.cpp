/*
 * Looks on the screen for numbers that a 32-bit overflow of the stored number would give. The
 * constructor works out the suspect values once, and `wrapIn` holds the numbers of a look against
 * them, first in the texts and then in rows of digit pictures. Without a stored number only the
 * fixed limits of 32-bit integers are suspect.
 */
#include "sweep/wrap_watch.hpp"

#include <cmath>
#include <limits>
#include <regex>

namespace sweep {
namespace {

using Int32 = std::numeric_limits<std::int32_t>;

/// As a sum of this many rows of the stored number would give.
constexpr std::uint64_t kMostRows = 4;
/// Smaller wraps are everyday numbers.
constexpr std::int64_t kNoticeable = 1 << 16;

// Keeps the low 32 bits and reads them as signed: 3000000000 gives -1294967296.
std::int64_t wrapped32(std::uint64_t bits) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<std::int64_t> parsed(const std::string& digits) {
    try {
        return std::stoll(digits);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

/// A digit of a number drawn in pictures, as "ambience/7_2.png".
std::optional<char> digitOf(const playtest::Seen& image) {
    static const std::regex kDigit(R"(ambience/(\d)_\d\.png)");
    std::smatch match;
    if (!std::regex_match(image.name, match, kDigit)) return std::nullopt;
    return match.str(1).front();
}

bool follows(const playtest::Seen& digit, const playtest::Seen& previous) {
    constexpr float kSlack = 1;
    return std::abs(digit.box.left - previous.box.right) < kSlack &&
           std::abs(digit.box.top - previous.box.top) < kSlack &&
           std::abs(digit.box.height() - previous.box.height()) < kSlack;
}

}  // namespace

WrapWatch::WrapWatch(std::optional<std::int64_t> stored)
    : suspects_{Int32::max(), Int32::min(), std::int64_t{1} << 31,
                std::numeric_limits<std::uint32_t>::max()} {
    if (!stored) return;
    for (std::uint64_t rows = 1; rows <= kMostRows; ++rows) {
        // Multiplied as unsigned, where overflow is defined. With 3000000000 stored, two rows sum
        // to 6000000000, which wraps to 1705032704.
        const std::uint64_t sum = rows * static_cast<std::uint64_t>(*stored);
        const std::int64_t wrap = wrapped32(sum);
        // Passes over sums that fit in 32 bits, and wraps smaller than 65536: 4294967301 would
        // give 5, which a screen may show for other reasons.
        if (std::abs(wrap) < kNoticeable || wrap == static_cast<std::int64_t>(sum)) continue;
        // Digit pictures leave the sign out.
        suspects_.insert({wrap, std::abs(wrap), static_cast<std::uint32_t>(sum)});
    }
    // The stored number may be shown as it is, even where it equals a limit or its own unsigned
    // reading, as 3000000000 does.
    suspects_.erase(*stored);
}

std::optional<std::string> WrapWatch::wrapIn(const playtest::Look& look) const {
    static const std::regex kNumber(R"(-?\d+)");
    for (const playtest::Seen& text : look.texts) {
        for (std::sregex_iterator number(text.name.begin(), text.name.end(), kNumber), end;
             number != end; ++number) {
            const auto value = parsed(number->str());
            if (value && suspect(*value)) return "\"" + text.name + "\"";
        }
    }
    // The digits of one number are drawn one after another, each against the last.
    std::string digits;
    // Null unless the image just before was a digit, so that another picture in between ends the
    // number.
    const playtest::Seen* previous = nullptr;
    std::optional<std::string> found;
    const auto endNumber = [&] {
        const auto value = digits.empty() ? std::nullopt : parsed(digits);
        if (value && suspect(*value)) found = digits + " in digit pictures";
        digits.clear();
    };
    for (const playtest::Seen& image : look.images) {
        const auto digit = digitOf(image);
        if (!digit || (previous && !follows(image, *previous))) endNumber();
        previous = digit ? &image : nullptr;
        if (digit) digits += *digit;
    }
    // The last number has no image after it to end it.
    endNumber();
    return found;
}

}  // namespace sweep
