#pragma once

namespace engine {

/// Fractions of full intensity.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(Color, Color) = default;
};

/// A colour from 8-bit design values.
constexpr Color rgb(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// A flat colour, or a gradient across the box of whatever it fills.
struct Fill {
    enum class Direction { Down, Right };

    constexpr Fill(Color flat = kWhite) : from(flat), to(flat) {}
    constexpr Fill(Color from, Color to, Direction direction = Direction::Down)
        : from(from), to(to), direction(direction) {}

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

/// An outline centred on a shape's edge; it does not count towards the shape's size.
struct Stroke {
    float width = 0;
    Color color = kWhite;
};

}  // namespace engine
