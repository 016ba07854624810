/*
 * Splits triangles whose area is over a limit into quarters, recursively, and passes the others on
 * unchanged. Position, colour and texel are halved together, so the pieces show the same picture.
 */
#include "platform/graphics/small_triangles.hpp"

#include <cmath>
#include <numeric>

namespace platform {
namespace {

/// In pixels; enough for a texture 8192 texels long.
constexpr float kLargestArea = 30'000;

float areaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    const engine::Vec2 ab = b.position - a.position;
    const engine::Vec2 ac = c.position - a.position;
    // Half the cross product of two sides; the absolute value makes the winding irrelevant.
    return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

/// Half of a plain upright rectangle, which SDL copies without drawing any triangle.
bool isCopied(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto upright = [](const Vertex& p, const Vertex& q) {
        // Two corners must share an x exactly when their texels do, and likewise y, which rules
        // out turned or skewed pictures.
        return p.colour == q.colour && (p.position.x == q.position.x) == (p.texel.x == q.texel.x) &&
               (p.position.y == q.position.y) == (p.texel.y == q.texel.y);
    };
    return upright(a, b) && upright(b, c) && upright(c, a);
}

Vertex between(const Vertex& a, const Vertex& b) {
    const Pixel colour{std::midpoint(a.colour.r, b.colour.r), std::midpoint(a.colour.g, b.colour.g),
                       std::midpoint(a.colour.b, b.colour.b),
                       std::midpoint(a.colour.a, b.colour.a)};
    return {(a.position + b.position) / 2, colour, (a.texel + b.texel) / 2};
}

void addInPieces(std::vector<Vertex>& pieces, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (areaOf(a, b, c) > kLargestArea && !isCopied(a, b, c)) {
        const Vertex ab = between(a, b);
        const Vertex bc = between(b, c);
        const Vertex ca = between(c, a);
        // Three corner pieces and the middle one, each a quarter of the area: 80,000 becomes four
        // of 20,000, which are under the limit and split no further.
        addInPieces(pieces, a, ab, ca);
        addInPieces(pieces, ab, b, bc);
        addInPieces(pieces, ca, bc, c);
        addInPieces(pieces, ab, bc, ca);
    } else {
        pieces.insert(pieces.end(), {a, b, c});
    }
}

}  // namespace

std::vector<Vertex> smallTriangles(std::span<const Vertex> triangles) {
    std::vector<Vertex> pieces;
    pieces.reserve(triangles.size());
    // Adding to `i` rather than subtracting from the unsigned size keeps an empty span from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        addInPieces(pieces, triangles[i], triangles[i + 1], triangles[i + 2]);
    }
    return pieces;
}

}  // namespace platform
