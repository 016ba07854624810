/*
 * Keeps the tree of nodes: each group owns its children, paints them in list order and caches the
 * box around them. Adding, moving or removing a child goes through adopt() and release(), which
 * mark the cached box stale up through the parents. The box is worked out again only when
 * contentBox() is next asked for.
 */
#include "engine/group.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/painter.hpp"

namespace engine {

void Group::insert(Node& node, std::optional<std::size_t> index) {
    if (!node.alive() || !alive()) return;
    auto owned = node.parent_->release(node);
    // The size is read after the release, so within one group of three the default index is 2, and
    // a given index counts places without the moved node.
    adopt(std::move(owned), std::min(index.value_or(children_.size()), children_.size()));
}

// The check for a live group also ends the loop: children of a retired group are retired too, and
// remove() returns without releasing them.
void Group::clear() {
    while (alive() && !children_.empty()) children_.back()->remove();
}

Box Group::localBox() const {
    return contentBox().value_or(Box{});
}

void Group::paintSelf(Painter& painter, const Placement& placement, const Box& visible) const {
    for (const auto& child : children_) child->paint(painter, placement, visible);
}

void Group::retire() {
    Node::retire();
    for (const auto& child : children_) child->retire();
}

void Group::adopt(std::unique_ptr<Node> node, std::size_t index) {
    node->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
    contentChanged();
}

std::unique_ptr<Node> Group::release(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    // Group::add builds a node before adopting it, so during its constructor it has a parent but
    // is not in the list yet.
    if (place == children_.end()) {
        throw std::logic_error("a node cannot be moved or removed by its own constructor");
    }
    auto owned = std::move(*place);
    children_.erase(place);
    owned->parent_ = nullptr;
    contentChanged();
    return owned;
}

void Group::contentChanged() {
    // The groups around a stale one are stale already.
    if (std::exchange(stale_, true)) return;
    extentChanged();
}

const std::optional<Box>& Group::contentBox() const {
    if (!stale_) return contentBox_;
    contentBox_.reset();
    for (const auto& child : children_) {
        // An empty group is skipped, or its bare position would stretch the box.
        if (!child->hasExtent()) continue;
        contentBox_ = contentBox_ ? contentBox_->united(child->box()) : child->box();
    }
    stale_ = false;
    return contentBox_;
}

Container::Container(Group& parent, float width, float height) : AnchoredGroup(parent) {
    setSize(width, height);
}

void Container::paintSelf(Painter& painter, const Placement& placement, const Box& visible) const {
    const Box area = placement.transform.apply(localBox());
    // Tested first because intersected() needs boxes that overlap.
    if (!area.overlaps(visible)) return;
    const Box clip = area.intersected(visible);
    painter.pushClip(clip);
    AnchoredGroup::paintSelf(painter, placement, clip);
    painter.popClip();
}

}  // namespace engine
