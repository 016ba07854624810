#pragma once

#include <functional>
#include <optional>

#include "kit/glide.hpp"
#include "kit/scene.hpp"

namespace kit {

enum class Axis { Vertical, Horizontal };

/// How a row or a button inside a list shares the finger with the list.
struct RowPress {
    enum class Entry {
        /// The row ignores a touch while the list moves; the list takes it.
        AtRest,
        /// The touch stops the list and presses the row.
        StopsList,
    };

    Entry entry = Entry::AtRest;
    /// The list takes the finger over once it has left the row or moved this far along the list.
    float threshold = 20;
    /// Shows the row pressed or released.
    std::function<void(bool pressed)> show;
    /// A release on the row. It neither clicks nor changes the layer by itself.
    std::function<void()> onTap;
};

/// `my_slider` and `my_slider_orizontale`: a window onto a longer content that can be dragged and
/// flung, resists beyond its ends and snaps back.
class Slider : public Container {
public:
    Slider(Group& parent, Scene& owner, Axis axis, float width, float height);

    Rect& back;
    /// The content. Its origin is the slider's top-left corner until it is scrolled, and it is as
    /// long as its children reach from there.
    Group& sl;

    /// The owner's layer at which the slider takes touches.
    void setLevel(Layer layer) { levelT_ = layer; }
    /// The slider takes touches only while this node is fully opaque.
    void setVisibilityGate(Node& gate) { visibilityGate_ = gate; }
    /// Makes a node in the content tappable without keeping the list from being dragged by it.
    void addRow(Node& row, RowPress press);

    /// For a control in the content that keeps the finger to itself: the list stands still while
    /// the control is held.
    void standStill(bool held);

    /// Snaps back into bounds; for after the content has changed its length.
    void cont();
    /// Scrolls as `cont` does until the content from `start` to `end`, along the list, is in view;
    /// its start where it is longer than the view.
    void bringIntoView(float start, float end);
    /// Resizes the slider and moves it to its parent's origin.
    void aggiornaGrandezze(float width, float height);
    /// Brings the content in front of whatever was added to the slider since.
    void fInsert() { sl.toFront(); }
    /// Stop and restart the momentum.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// How far the content is from its first rest position: negative once it has been scrolled on.
    float offset() const { return along(sl.position()) + viewLength() / 2; }
    void setOffset(float offset);
    /// The offset at which the content's end meets the slider's.
    float lastOffset() const { return viewLength() - contentLength(); }
    float viewLength() const { return along({width(), height()}); }
    float contentLength() const;

    bool held() const { return finger_.has_value(); }
    bool moving() const { return vel_.value() != 0 || tim_.active(); }
    bool atRest() const { return !moving() && !isAcc_; }

    /// Room for the pieces of slider_extras.hpp.
    struct Margins {
        /// Kept free before and after the content by the snap.
        float start = 0;
        float end = 0;
        /// The content can be pulled this far beyond its start before it resists.
        float freePull = 0;
    };
    Margins margins;

private:
    class Row;

    bool vertical() const { return axis_ == Axis::Vertical; }
    float along(Vec2 v) const { return vertical() ? v.y : v.x; }
    bool takesTouches() const;
    void onOwnTouch(const Touch& touch);
    void stopMoving();
    void scrollTo(float offset);
    void grab(const Touch& touch, bool dragging);
    void drag(float to);
    void release();
    void stepFrame();
    void glide();

    Scene& owner_;
    Axis axis_;
    Layer levelT_ = Layer::Screen;
    Ref<Node> visibilityGate_;
    std::optional<TouchId> finger_;
    /// The finger's place along the axis that the next drag is measured from.
    float x_iniz_ = 0;
    bool bandMovimento_ = false;
    DragSpeed vel_;
    bool isAcc_ = false;
    Tween tim_;
    float offsetLastFrame_ = 0;
    bool paused_ = false;
};

}  // namespace kit
