/*
 * Sends touches at overlapping nodes and reads from the log who heard them and in which order. The
 * fixture stacks a rectangle behind a clipping panel with two children, the later one in front,
 * and gives each a handler that notes its name. The tests then vary the place, the finger, the
 * focus and the tree itself.
 */
#include "bare_engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using enum Touch::Phase;

class Touches : public BareEngine {
protected:
    Touches() {
        behind.onTouch(note("behind"));
        panel.onTouch(note("panel"));
        lower.onTouch(note("lower"));
        upper.onTouch(note("upper"));
        stage.onScreenTouch(note("screen"));
    }

    Rect& behind = at(stage.add<Rect>(200, 200), 100, 100);
    Container& panel = at(stage.add<Container>(100, 100), 100, 100);
    // Clear and far wider than its panel: it is touched though nothing is drawn, but only inside
    // the panel's 50 to 150.
    Rect& lower = panel.add<Rect>(400, 40, kClear);
    Circle& upper = panel.add<Circle>(10);
};

TEST_F(Touches, GoFromFrontToBackAndThenToTheScreen) {
    touch(Began, 100, 100);
    EXPECT_THAT(takeLog(), ElementsAre("upper", "lower", "panel", "behind", "screen"));

    // The point is 9 units off both ways, 12.7 from the centre, so it lies in the circle's
    // bounding square but outside its radius of 10.
    touch(Moved, 109, 109, 7);
    EXPECT_THAT(takeLog(), ElementsAre("lower", "panel", "behind", "screen"))
        << "a move needs no touch-down, and a circle has no corners";

    touch(Moved, 170, 100);
    EXPECT_THAT(takeLog(), ElementsAre("behind", "screen")) << "what is clipped is out of reach";

    panel.setAlpha(0);
    touch(Moved, 100, 100);
    EXPECT_THAT(takeLog(), ElementsAre("behind", "screen"));
}

TEST_F(Touches, TheFocusHoldsOneFingerUntilItLifts) {
    upper.onTouch([this](const Touch& touch) { runtime.touches().setFocus(upper, touch.id); });
    touch(Began, 100, 100);
    EXPECT_THAT(takeLog(), testing::Contains("screen")) << "the touch-down is still shared";

    touch(Moved, 500, 300);
    touch(Moved, 500, 300, 1);
    touch(Ended, 500, 300);
    touch(Moved, 500, 300);
    // The focused finger reaches the circle and its parent, wherever it is, and skips the screen.
    // The two "screen" entries come from the other finger and from the move after the lift.
    EXPECT_THAT(takeLog(), ElementsAre("upper", "panel", "screen", "upper", "panel", "screen"));
}

TEST_F(Touches, ARemovedNodeLosesItsTouchesAtOnce) {
    upper.onTouch([this](const Touch& touch) {
        runtime.touches().setFocus(upper, touch.id);
        panel.remove();
    });
    touch(Began, 100, 100);
    touch(Ended, 100, 100);
    // Removing the panel in mid-touch silences its remaining handlers, while the nodes behind
    // still get this touch and, with the focus gone, the next.
    EXPECT_THAT(takeLog(), ElementsAre("upper", "behind", "screen", "behind", "screen"));
}

}  // namespace
}  // namespace engine
