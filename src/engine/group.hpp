#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/node.hpp"

namespace engine {

/// Owns nodes and draws them in order, the last in front. Its position is where its origin lies,
/// and its box is the box around all its children.
class Group : public Node {
public:
    explicit Group(Group& parent) : Node(parent) {}

    /// Builds `T(*this, args...)` in front of the other children.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *node;
        adopt(std::move(node), children_.size());
        return added;
    }

    /// Moves a node here from wherever it is, keeping its own coordinates; in front by default.
    void insert(Node& node, std::optional<std::size_t> index = {});
    /// Removes every child.
    void clear();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Box localBox() const override;

protected:
    Vec2 pivot() const override { return {}; }
    void paintSelf(Painter& painter, const Placement& placement, const Box& visible) const override;
    void retire() override;
    bool hasExtent() const override { return contentBox().has_value(); }

private:
    friend class Node;
    friend class Runtime;

    explicit Group(Runtime& runtime) : Node(runtime) {}

    void adopt(std::unique_ptr<Node> node, std::size_t index);
    std::unique_ptr<Node> release(Node& child);
    void contentChanged();
    const std::optional<Box>& contentBox() const;

    std::vector<std::unique_ptr<Node>> children_;
    mutable std::optional<Box> contentBox_;
    mutable bool stale_ = false;
};

/// A group that is placed, scaled and turned by the anchor of its children's box, so that it stays
/// centred on its position when its content grows or shrinks.
class AnchoredGroup : public Group {
public:
    explicit AnchoredGroup(Group& parent) : Group(parent) {}

protected:
    Vec2 pivot() const override { return anchorIn(localBox()); }
};

/// A group of a fixed size that shows, and lets be touched, only what lies inside it. Children
/// are placed relative to its centre.
class Container : public AnchoredGroup {
public:
    Container(Group& parent, float width, float height);

    Box localBox() const override { return ownBox(); }

protected:
    void paintSelf(Painter& painter, const Placement& placement, const Box& visible) const override;
    bool hasExtent() const override { return true; }
};

}  // namespace engine
