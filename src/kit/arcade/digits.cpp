/*
 * Draws whole numbers as rows of digit pictures. The three create functions turn a style number
 * into a DigitStyle and add a NumberImage, which writes the number out as text, pads it with zeros
 * and lays one picture per digit from left to right. An emphasised number gets its row twice,
 * first as the shadow and then plain.
 */
#include "kit/arcade/digits.hpp"

#include <string>

#include <fmt/core.h>

namespace kit {
namespace {

struct DigitSize {
    float width;
    float height;
};

DigitSize sizeOf(DigitStyle style) {
    return style == DigitStyle::Small ? DigitSize{16, 21} : DigitSize{23, 30};
}

/// The shadow of an emphasised number, down and to the right.
constexpr Vec2 kShadowOffset{1.5F, 2};
constexpr float kShadowAlpha = 0.5F;

/// The digits of the number's size, taken unsigned: the least `long long` has no negation.
std::string digitsOf(long long number) {
    const auto bits = static_cast<unsigned long long>(number);
    return std::to_string(number < 0 ? 0 - bits : bits);
}

// Any style other than 1 gives the large digits.
DigitStyle styleOf(int style) {
    return style == 1 ? DigitStyle::Small : DigitStyle::Large;
}

}  // namespace

NumberImage::NumberImage(Group& parent, long long number, DigitStyle style, bool emphasised,
                         int minDigits)
    : Gruppo(parent) {
    std::string digits = digitsOf(number);
    // The comparison comes first because the subtraction is unsigned and would wrap for a longer
    // number. With a minimum of two digits, 7 becomes 07 and 120 stays as it is.
    if (std::ssize(digits) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    const DigitSize size = sizeOf(style);
    const auto draw = [&](Vec2 offset, bool shadow) {
        float left = offset.x;
        for (const char digit : digits) {
            // The style's value is part of the file's name: a large 7 is ambience/7_2.png.
            Image& image = createImage(
                *this, fmt::format("ambience/{}_{}.png", digit, static_cast<int>(style)),
                size.width, size.height);
            image.setTopLeft(left, offset.y);
            if (shadow) {
                image.setTint(kBlack);
                image.setAlpha(kShadowAlpha);
            }
            left += size.width;
        }
    };
    if (emphasised) draw(kShadowOffset, true);
    draw({}, false);
}

NumberImage& createPuntiImage2(Group& parent, long long number, int style, bool emphasised) {
    return parent.add<NumberImage>(number, styleOf(style), emphasised);
}

NumberImage& createTimeMinImage(Group& parent, int minutes, int style, bool emphasised) {
    return parent.add<NumberImage>(minutes, styleOf(style), emphasised);
}

NumberImage& createTimeSecImage(Group& parent, int seconds, int style, bool emphasised) {
    return parent.add<NumberImage>(seconds, styleOf(style), emphasised, 2);
}

}  // namespace kit
