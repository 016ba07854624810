/*
 * Places, masks, paints and removes the nodes of the display tree. Position, scale, rotation and
 * anchor combine into a transform to the parent's coordinates, and painting multiplies these down
 * the tree along with alpha. Setters that alter a node's extent tell its parent, whose cached box
 * then goes stale.
 */
#include "engine/node.hpp"

#include "engine/group.hpp"
#include "engine/painter.hpp"
#include "engine/runtime.hpp"

namespace engine {

/// Strokes and the tails of letters reach a little beyond a node's box.
constexpr float kOverhang = 6;

struct Node::Mask {
    std::shared_ptr<const Picture> picture;
    Box box;
};

// A node built in a removed group starts out ended. The parent is set here, but the group takes
// ownership only after construction.
Node::Node(Group& parent, Size size) : Owner(parent.runtime()), parent_(&parent), size_(size) {
    if (!parent.alive()) end();
}

Node::Node(Runtime& runtime) : Owner(runtime) {}

// Defined here, where Mask is complete, because the unique pointer to it needs that to delete it.
Node::~Node() = default;

void Node::setPosition(Vec2 position) {
    position_ = position;
    extentChanged();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    extentChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    extentChanged();
}

void Node::setAnchor(float x, float y) {
    anchor_ = {x, y};
    extentChanged();
}

void Node::setSize(float width, float height) {
    size_ = {width, height};
    extentChanged();
}

void Node::setTopLeft(float left, float top) {
    setLeft(left);
    setTop(top);
}

void Node::setMask(std::string_view file, float scale, Vec2 centre) {
    setMask(file, Vec2{scale, scale}, centre);
}

void Node::setMask(std::string_view file, Vec2 scale, Vec2 centre) {
    auto picture = runtime().media().picture(file);
    // A picture that cannot be had leaves any earlier mask in place.
    if (!picture) return;
    const Size size{picture->size.width * scale.x, picture->size.height * scale.y};
    mask_ = std::make_unique<Mask>(Mask{std::move(picture), Box::around(centre, size)});
}

void Node::moveMask(Vec2 centre) {
    if (mask_) mask_->box = Box::around(centre, {mask_->box.width(), mask_->box.height()});
}

Subscription Node::onTouch(Signal<Touch>::Listener listener) {
    if (!touchListeners_) touchListeners_ = std::make_unique<Signal<Touch>>();
    return touchListeners_->connect(*this, std::move(listener));
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

void Node::remove() {
    if (!parent_ || !alive()) return;
    // Retiring comes before the release so that the whole subtree has ended by the time it leaves
    // its group. The runtime takes the memory, as the caller may be one of the node's own
    // callbacks.
    retire();
    runtime().discard(parent_->release(*this));
}

Vec2 Node::anchorIn(const Box& box) const {
    return {box.left + anchor_.x * box.width(), box.top + anchor_.y * box.height()};
}

Transform Node::transform() const {
    Transform result = Transform::placing(position_, rotation_, scale_);
    // Shifts the map so that the pivot lands on the position: at x 100 with scale 2 and pivot x 5,
    // the origin goes to 90 and the pivot to 90 + 2 * 5 = 100.
    result.origin = result.apply(-pivot());
    return result;
}

Transform Node::screenTransform() const {
    return parent_ ? parent_->screenTransform() * transform() : transform();
}

void Node::paint(Painter& painter, const Placement& outer, const Box& visible) const {
    if (alpha_ <= 0) return;
    // Alpha multiplies down the tree, so 0.5 within 0.5 paints at 0.25.
    const Placement placement{outer.transform * transform(), outer.alpha * alpha_};
    // The margin is added in local coordinates and so scales with the node.
    if (!placement.transform.apply(localBox().grown(kOverhang)).overlaps(visible)) return;

    if (mask_) painter.pushMask(*mask_->picture, mask_->box, placement.transform);
    paintSelf(painter, placement, visible);
    if (mask_) painter.popMask();
}

void Node::extentChanged() {
    if (parent_) parent_->contentChanged();
}

}  // namespace engine
