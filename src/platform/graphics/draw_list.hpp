#pragma once

#include <array>
#include <vector>

#include "platform/graphics/graphics_device.hpp"

namespace platform {

/// Corners in order around the edge.
using Quad = std::array<Vertex, 4>;

/// The triangles bound for one target; those that share a material are one draw call. A triangle
/// joins an earlier call of its material when it covers nothing drawn since, so that pictures
/// and figures taking turns side by side need not take turns at the device.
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
        /// Around the batch's triangles, in pixels.
        engine::Box bounds;

        /// The vertices tell the rest.
        friend bool operator==(const Batch& a, const Batch& b) {
            return a.material == b.material && a.count == b.count;
        }
    };

    /// Where a triangle within `bounds` goes: a batch, and the place of its end.
    std::pair<Batch*, std::size_t> batchFor(const engine::Box& bounds);

    Material material_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
