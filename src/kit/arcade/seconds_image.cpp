/*
 * Builds a row of pictures for a signed number of seconds, and a hidden black layer that covers
 * the screen.
 */
#include "kit/arcade/seconds_image.hpp"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr float kPieceWidth = 23;
constexpr float kPieceHeight = 30;

}  // namespace

SecondsImage::SecondsImage(Group& parent, int value, int style) : Gruppo(parent) {
    const int size = std::abs(value);
    // For -5 this gives 0 and the last digit is 5 - 10 * 0 = 5, so the digits read 05. From 100 on
    // it would be 10 or more, and a single piece would ask for a picture of two digits.
    const int tens = size / 10;
    const auto piece = [&](const std::string& name, float left) {
        createImage(*this, fmt::format("ambience/{}_{}.png", name, style), kPieceWidth,
                    kPieceHeight)
            .setTopLeft(left, 0);
    };
    // Each piece overlaps the last 5 of the one before, but the two digits, which abut.
    piece(value < 0 ? "meno" : "piu", 0);
    piece(std::to_string(tens), 18);
    piece(std::to_string(size - 10 * tens), 41);
    piece("s", 59);
}

SecondsImage& createSecPiuMenoImage(Group& parent, int value, int style) {
    return parent.add<SecondsImage>(value, style);
}

Rect& creaImmagineTrasparente2(Group& parent) {
    const Size screen = parent.runtime().screen();
    return hidden(at(parent.add<Rect>(screen.width, screen.height, kBlack), screen.width / 2,
                     screen.height / 2));
}

}  // namespace kit
