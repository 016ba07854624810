#pragma once

#include <array>
#include <vector>

#include "platform/graphics/graphics_device.hpp"

namespace platform {

/// Corners in order around the edge.
using Quad = std::array<Vertex, 4>;

/// The triangles bound for one target; those in a row that share a material are one draw call.
class DrawList {
public:
    /// Applies to what is added from now on.
    void use(const Material& material);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void addQuad(const Quad& quad);
    void clear();
    /// Rounds the corners' places to `step` pixels, so that the same shapes placed by other
    /// sums of the same transforms compare equal.
    void roundPlaces(float step);
    /// Of what was added last; null when nothing was.
    const Material* lastMaterial() const {
        return batches_.empty() ? nullptr : &batches_.back().material;
    }

    /// Draws and empties the list, and returns the number of draw calls.
    std::size_t flush(GraphicsDevice& device);

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    struct Batch {
        Material material;
        std::size_t count = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
