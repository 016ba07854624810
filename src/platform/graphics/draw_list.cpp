#include "platform/graphics/draw_list.hpp"

#include <cmath>

namespace platform {

void DrawList::use(const Material& material) {
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material});
}

void DrawList::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().count += 3;
}

void DrawList::addQuad(const Quad& quad) {
    addTriangle(quad[0], quad[1], quad[2]);
    addTriangle(quad[0], quad[2], quad[3]);
}

void DrawList::clear() {
    batches_.clear();
    vertices_.clear();
}

void DrawList::roundPlaces(float step) {
    for (Vertex& vertex : vertices_) {
        vertex.position = {std::round(vertex.position.x / step) * step,
                           std::round(vertex.position.y / step) * step};
    }
}

std::size_t DrawList::flush(GraphicsDevice& device) {
    std::size_t calls = 0;
    std::span<Vertex> rest = vertices_;
    for (const Batch& batch : batches_) {
        if (batch.count == 0) continue;
        device.draw(batch.material, rest.first(batch.count));
        rest = rest.subspan(batch.count);
        ++calls;
    }
    clear();
    return calls;
}

}  // namespace platform
