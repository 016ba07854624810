/*
 * Drives a slider with scripted touches and checks its offset after drags, flings, second fingers
 * and a suspend, then with rows, refresh, loading and a scroll bar attached. The offset is 0 at
 * the start and falls to -800 at the far end, since a window of 200 shows a content of 1000. Most
 * tests press and drag with pull, which leaves the finger down, and then call letGo, which
 * releases and waits for any snap back. The parameterised tests run once per axis, and where the
 * two axes differ the expected value is chosen by axis.
 */
#include "kit/slider_extras.hpp"
#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

constexpr Vec2 kCentre{284, 160};

/// A window of 200 by 200 onto a content 1000 long.
class SliderFixture : public EmptyScene {
protected:
    explicit SliderFixture(Axis axis = Axis::Vertical)
        : axis(axis), list(at(scene.add<Slider>(scene, axis, 200, 200), kCentre.x, kCentre.y)) {
        creaRect(list.sl, axis == Axis::Vertical ? 200 : 1000, axis == Axis::Vertical ? 1000 : 200);
    }

    // A negative distance drags towards the far end of the content, so it lowers the offset.
    Vec2 along(float distance) const {
        return kCentre + (axis == Axis::Vertical ? Vec2{0, distance} : Vec2{distance, 0});
    }

    // The stops are distances from the centre, not from the stop before. With an empty list the
    // finger only presses.
    void pull(std::initializer_list<float> stops) {
        session().down(kCentre);
        for (const float stop : stops) session().move(along(stop));
    }

    /// Lets go without any speed, and waits for the list to come to rest.
    void letGo() {
        // The pause before the release lets the finger's speed run out, so no fling follows. The
        // release is at the centre wherever the last move ended, and the tests expect that not to
        // move the list.
        wait(100ms);
        session().up(kCentre);
        wait(400ms);
    }

    const Axis axis;
    Slider& list;
};

class SliderTest : public SliderFixture, public WithParamInterface<Axis> {
protected:
    SliderTest() : SliderFixture(GetParam()) {}

    // Makes the content's one child the row, so a touch at the centre lands on it.
    void addRow(RowPress::Entry entry) {
        Node& row = *list.sl.children().front();
        list.addRow(row, {.entry = entry,
                          .show = [this](bool pressed) { shownPressed = pressed; },
                          .onTap = [this] { ++taps; }});
    }

    bool shownPressed = false;
    int taps = 0;
};

INSTANTIATE_TEST_SUITE_P(Axes, SliderTest, Values(Axis::Vertical, Axis::Horizontal),
                         [](const auto& info) {
                             return info.param == Axis::Vertical ? "Vertical" : "Horizontal";
                         });

TEST_P(SliderTest, OnlyAVerticalListWaitsForADragToBegin) {
    // A move of 7 is too short to start a vertical drag. Once 9 starts it, the list catches up
    // with the whole distance, to -9 and not -2.
    pull({-7});
    EXPECT_EQ(list.offset(), axis == Axis::Vertical ? 0 : -7);
    session().move(along(-9));
    EXPECT_EQ(list.offset(), -9);
}

TEST_P(SliderTest, ResistsBeyondEitherEndAndSnapsBack) {
    for (const auto& [end, outwards] : {std::pair{0.0F, 1.0F}, {-800.0F, -1.0F}}) {
        list.setOffset(end);
        // From the end, the first 10 count in full. The next 40 are beyond the end and count half,
        // 20, and the 5 back count in full again, so the list stands 25 outside: at 25 or at -825.
        pull({10 * outwards, 50 * outwards, 45 * outwards});
        EXPECT_EQ(list.offset(), end + (10 + 20 - 5) * outwards);
        letGo();
        EXPECT_EQ(list.offset(), end);
        EXPECT_TRUE(list.atRest());
    }
}

TEST_P(SliderTest, AShortContentAlwaysReturnsToItsStart) {
    // A scale of 0.1 makes the content 100 long in a window of 200, so there is nowhere to scroll
    // to and even an inward drag must return to 0.
    list.sl.children().front()->setScale(0.1F);
    list.sl.children().front()->setTopLeft(0, 0);
    pull({-60});
    letGo();
    EXPECT_EQ(list.offset(), 0);
}

TEST_P(SliderTest, AFlingGlidesOnUntilItsSpeedIsSpentOrAFingerStopsIt) {
    // The finger brings the list to -100 and the glide adds the rest. The speeds from 1 down to
    // 0.1 sum to about (1 - 0.1) / 0.04 = 22.5, which over frames of about 16.7 ms makes some 376.
    session().flick(kCentre, along(-100), 100ms);
    wait(2s);
    // From 1 unit a millisecond, losing 4 % a frame, down to 0.1.
    EXPECT_NEAR(list.offset(), -100 - 376, 1);
    EXPECT_TRUE(list.atRest());

    session().flick(kCentre, along(100), 100ms);
    wait(100ms);
    const float caught = list.offset();
    // Presses without moving, while the list still glides and is well inside its ends, so it must
    // stay exactly where it was caught.
    pull({});
    letGo();
    EXPECT_EQ(list.offset(), caught);
}

TEST_P(SliderTest, TakesTouchesOnlyAtItsLayerAndThroughItsGate) {
    // Pulls inwards, so a list that took the touch stays moved after the release and the two
    // offsets differ.
    const auto moves = [&] {
        const float before = list.offset();
        pull({-20});
        letGo();
        return list.offset() != before;
    };
    scene.levelT = Layer::Popup;
    EXPECT_FALSE(moves());
    list.setLevel(Layer::Popup);
    EXPECT_TRUE(moves());
    // At half alpha a vertical list stops taking touches but a strip goes on. Once the list is its
    // own visibility gate, the strip stops as well.
    list.setAlpha(0.5F);
    EXPECT_EQ(moves(), axis == Axis::Horizontal);
    list.setVisibilityGate(list);
    EXPECT_FALSE(moves());
}

TEST_P(SliderTest, ASecondFingerTakesOverAStripButNotAList) {
    pull({-20});
    // The second finger moves from 50 to 20, which is 30 towards the far end. A strip adds that to
    // its -20 and reaches -50; a list ignores it.
    session().down(along(50), 2);
    session().move(along(20), 2);
    EXPECT_EQ(list.offset(), axis == Axis::Vertical ? -20 : -50);
    session().up(along(20), 2);
    letGo();
    EXPECT_FALSE(scene.focusButton);
}

TEST_P(SliderTest, ASuspendLetsGoOfIt) {
    // The finger is never lifted: the suspend alone must end the drag, so that the list returns
    // from 40 to 0.
    pull({40});
    session().system(SystemEvent::Suspend);
    wait(500ms);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_FALSE(scene.focusButton);
}

TEST_P(SliderTest, ARowIsTappedOrHandsTheDragOver) {
    addRow(RowPress::Entry::AtRest);
    // A move of 15 still leaves the row pressed, so this release is the one tap. The move to 25
    // hands the drag to the list, which counts from there: 55 - 25 = 30.
    pull({-15});
    EXPECT_TRUE(shownPressed);
    letGo();
    pull({-25, -55});
    EXPECT_FALSE(shownPressed);
    letGo();
    EXPECT_EQ(list.offset(), -30);
    EXPECT_EQ(taps, 1);

    session().flick(kCentre, along(-100), 100ms);
    session().tap(kCentre);
    EXPECT_EQ(taps, 1) << "the touch only stopped the list";
}

TEST_P(SliderTest, ARowThatStopsTheListDoesNotLeaveItBeyondItsEnd) {
    addRow(RowPress::Entry::StopsList);
    // The flick carries the list outwards past its start. With this entry the tap both stops the
    // list and counts, and the list must still snap back to 0.
    session().flick(kCentre, along(90), 100ms);
    session().tap(kCentre);
    wait(400ms);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(list.offset(), 0);
}

using ListExtrasTest = SliderFixture;

TEST_F(ListExtrasTest, ALongPullRefreshesAndHoldsTheContentDownMeanwhile) {
    int refreshes = 0;
    PullToRefresh& refresh = attivaAggiornamento(list, [&] { ++refreshes; });
    // A pull of 90 is far enough to refresh and 70 is not. Going back to 70 before the release
    // therefore changes the words and calls nothing.
    pull({90});
    wait(50ms);
    EXPECT_THAT(look(), ShowsText("Rilascia per aggiornare!"));
    session().move(along(70));
    wait(50ms);
    EXPECT_FALSE(look()
                     .text("Trascina giu' per aggiornare!")
                     .value()
                     .box.overlaps(look().image("freccia_alto.png").value().box.grown(-5)));
    letGo();
    EXPECT_EQ(refreshes, 0);

    pull({90});
    letGo();
    EXPECT_EQ(refreshes, 1);
    // The content rests 50 below its start while loading, and returns to 0 only after fineCarica.
    EXPECT_EQ(list.offset(), 50);
    EXPECT_THAT(look(), ShowsImage("loading.png"));
    refresh.fineCarica();
    wait(300ms);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_THAT(look().images, IsEmpty());
}

TEST_F(ListExtrasTest, ReachingTheEndAsksForMoreOnce) {
    int loads = 0;
    LoadMore& more = attivaAggiornamentoFondo(list, [&] { ++loads; });
    pull({-700});
    letGo();
    EXPECT_EQ(loads, 0);
    // From -700 this goes 100 past the end at -800. The list then rests 50 beyond the end until
    // the loading is switched off.
    pull({-200});
    letGo();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(list.offset(), -850);
    EXPECT_THAT(look(), ShowsImage("loading.png"));
    more.disattivaAggiornamentoFondo();
    wait(300ms);
    EXPECT_EQ(list.offset(), -800);
}

TEST_F(ListExtrasTest, TheScrollBarShowsThePlaceWhileTheListMoves) {
    const ScrollBar& bar = attivaLinea(list);
    pull({-400});
    wait(300ms);
    // An offset of -400 is halfway to -800, so the bar is centred on the window's middle. The
    // right edge is at 100, and at rest the bar has slid out past it.
    EXPECT_THAT(bar.box(), IsBox(95, -16, 98, 16));
    letGo();
    wait(300ms);
    EXPECT_GE(bar.box().left, 100);
}

}  // namespace
}  // namespace kit
