/*
 * Gathers triangles into batches that each become one draw call. The vertices lie in one array in
 * the order of their batches, so a batch starts at the sum of the counts before it, and the counts
 * must add up to the array's size. addTriangle gets a place from batchFor, inserts there and
 * raises the count; flush cuts the array up again by those counts.
 */
#include "platform/graphics/draw_list.hpp"

#include <cmath>

namespace platform {

void DrawList::use(const Material& material) {
    material_ = material;
}

void DrawList::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Half a pixel more, for the pixels that its edges only touch.
    const engine::Box bounds = engine::Box{a.position.x, a.position.y, a.position.x, a.position.y}
                                   .united({b.position.x, b.position.y, b.position.x, b.position.y})
                                   .united({c.position.x, c.position.y, c.position.x, c.position.y})
                                   .grown(0.5F);
    const auto [batch, end] = batchFor(bounds);
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(end), {a, b, c});
    batch->count += 3;
    batch->bounds = batch->bounds.united(bounds);
}

std::pair<DrawList::Batch*, std::size_t> DrawList::batchFor(const engine::Box& bounds) {
    // Looking further back finds little more, at the price of every triangle added.
    constexpr std::size_t kLookBack = 16;
    std::size_t end = vertices_.size();
    // `end` steps back along with `i`: past batches of 6 and 3 vertices, a triangle that joins the
    // first goes in at 9 - 3 = 6.
    for (std::size_t i = batches_.size(); i-- > 0 && batches_.size() - i <= kLookBack;) {
        Batch& batch = batches_[i];
        // Tested before the overlap, because at the end of its own batch a triangle is still drawn
        // after whatever it covers there.
        if (batch.material == material_) return {&batch, end};
        if (batch.bounds.overlaps(bounds)) break;
        end -= batch.count;
    }
    batches_.push_back({material_, 0, bounds});
    return {&batches_.back(), vertices_.size()};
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
    // With a step of 0.25, 10.3 becomes 10.25. The batches' bounds keep the unrounded places.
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
