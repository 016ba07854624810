#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

/// A figure on the 100 x 100 sheet: the distance of a point from its edge, negative inside.
struct Shape {
    std::function<float(float x, float y)> distance;
};

Shape ellipse(float x, float y, float radiusX, float radiusY);
Shape circle(float x, float y, float radius);
/// A stroke with round ends.
Shape line(float x1, float y1, float x2, float y2, float radius);
Shape above(float y);

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);
/// The shape and its mirror image across the sheet's middle.
Shape mirrored(Shape shape);

/// 0xRRGGBB
using Colour = std::uint32_t;

/// A square picture that shapes are painted on, with smooth edges.
class Canvas {
public:
    Canvas(int pixels, Colour background);

    void fill(const Shape& shape, Colour colour, float opacity = 1);
    std::string toJpeg() const;

private:
    void blend(int column, int row, Colour colour, float opacity);

    int pixels_;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace server
