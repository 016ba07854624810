#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.hpp"
#include "engine/owner.hpp"

namespace engine {

class Group;
class Painter;
struct Placement;

/// Anything on the screen. Nodes are made with `Group::add` and belong to their group; whatever
/// may outlive a node refers to it through a `Ref`.
class Node : public Owner {
public:
    virtual ~Node();

    /// Where the anchor lies, in the parent's coordinates.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }

    float xScale() const { return scale_.x; }
    float yScale() const { return scale_.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setXScale(float x) { setScale(x, scale_.y); }
    void setYScale(float y) { setScale(scale_.x, y); }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// At 0 a node is neither drawn nor touched, but still counts towards its group's box.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }

    /// The point that is placed, and scaled and turned about, in fractions of the node's box;
    /// the centre at first.
    void setAnchor(float x, float y);

    /// The size before the node's own scale and rotation.
    float width() const { return localBox().width(); }
    float height() const { return localBox().height(); }
    float scaledWidth() const { return width() * scale_.x; }
    float scaledHeight() const { return height() * scale_.y; }
    /// Images, shapes and containers can be resized; groups and texts follow their content.
    void setSize(float width, float height);
    void setWidth(float width) { setSize(width, size_.height); }
    void setHeight(float height) { setSize(size_.width, height); }

    /// The node's extent in its own coordinates.
    virtual Box localBox() const { return ownBox(); }
    /// The extent in the parent's coordinates, scale and rotation included.
    Box box() const { return transform().apply(localBox()); }
    Box screenBox() const { return screenTransform().apply(localBox()); }
    Vec2 screenCentre() const { return toScreen(localBox().centre()); }
    Vec2 toScreen(Vec2 local) const { return screenTransform().apply(local); }
    Vec2 toLocal(Vec2 screen) const { return screenTransform().inverse().apply(screen); }

    // Place the node by an edge of its present `box()`.
    void setLeft(float left) { setX(x() + left - box().left); }
    void setRight(float right) { setX(x() + right - box().right); }
    void setTop(float top) { setY(y() + top - box().top); }
    void setBottom(float bottom) { setY(y() + bottom - box().bottom); }
    void setTopLeft(float left, float top);

    /// Shows the node only where the picture, at `scale` times its own size and centred on
    /// `centre` in the node's coordinates, is white.
    void setMask(std::string_view file, float scale = 1, Vec2 centre = {});
    /// The same, stretched by `scale.x` across and `scale.y` down.
    void setMask(std::string_view file, Vec2 scale, Vec2 centre = {});
    /// Moves the mask, keeping its size, so that the node slides under a still shape.
    void moveMask(Vec2 centre);

    /// Hears the touches over this node or anything in it, and those it holds the focus of.
    /// No listener can keep a touch from the nodes behind.
    Subscription onTouch(Signal<Touch>::Listener listener);
    bool hearsTouches() const { return touchListeners_ && touchListeners_->size() > 0; }

    /// Null for the stage and for a removed node.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Takes the node off the screen and ends all it owns at once. Its memory stays valid until
    /// the current event is over, so a node may remove itself in its own callback.
    void remove();

protected:
    explicit Node(Group& parent, Size size = {});
    explicit Node(Runtime& runtime);

    /// The local point that lands on `position()`.
    virtual Vec2 pivot() const { return anchorIn(localBox()); }
    virtual void paintSelf(Painter& painter, const Placement& placement,
                           const Box& visible) const = 0;
    virtual bool covers(Vec2 local) const { return localBox().contains(local); }
    /// Whether the node takes up any room in its parent's box.
    virtual bool hasExtent() const { return true; }
    virtual void retire() { end(); }

    /// The size last set, and the anchor's place in a box.
    Box ownBox() const { return Box::around({}, size_); }
    Vec2 anchorIn(const Box& box) const;

private:
    friend class Group;
    friend class TouchRouter;
    friend class Runtime;
    struct Mask;

    Transform transform() const;
    Transform screenTransform() const;
    void paint(Painter& painter, const Placement& outer, const Box& visible) const;
    void extentChanged();

    Group* parent_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5F, 0.5F};
    Size size_;
    float rotation_ = 0;
    float alpha_ = 1;
    std::unique_ptr<Mask> mask_;
    std::unique_ptr<Signal<Touch>> touchListeners_;
};

/// Positions a node and hands it back: `auto& icon = at(add<Image>("lock.png", 30, 30), x, y)`.
template <class T>
T& at(T& node, float x, float y) {
    node.setPosition(x, y);
    return node;
}

}  // namespace engine
