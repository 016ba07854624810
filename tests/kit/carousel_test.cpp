/*
 * Turns a ring of pictures by finger and by its own spin-in, and checks where it comes to rest.
 * Each picture has a counter that runs round a circle of 360, and the picture whose counter is 91
 * is in front. Moves change the counters, lifting or cancelling lets the ring snap to a picture,
 * and in between no picture counts as being in front.
 */
#include "kit/earlier/carousel.hpp"

#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

constexpr Vec2 kCentre{284, 160};

class CarouselTest : public EmptyScene {
protected:
    Carousel& build(int pictures) {
        std::vector<Node*> images;
        for (int i = 0; i < pictures; ++i) images.push_back(&scene.add<Rect>(100, 100, kWhite));
        return scene.add<Carousel>(std::move(images));
    }

    /// Drags by dx in moves of 4 and rests before lifting, so that nothing is left to glide.
    void dragAndRest(float dx) {
        session().down(kCentre);
        // A move turns the ring by one step whatever its length, so dx sets the number of steps: 8
        // gives two moves, 400 gives a hundred.
        for (float moved = 4; moved <= std::abs(dx); moved += 4) {
            session().move({kCentre.x + std::copysign(moved, dx), kCentre.y});
        }
        wait(100ms);
        session().up({kCentre.x + dx, kCentre.y});
    }
};

TEST_F(CarouselTest, ALonePictureSnapsBackTheLongWayRound) {
    Carousel& ring = build(1);
    EXPECT_EQ(ring.getCenterImage(), 0U);
    dragAndRest(400);
    wait(20ms);
    // A hundred moves take 91 down to -9, which wraps to 351.
    EXPECT_EQ(ring.counters()[0], 351);
    EXPECT_EQ(ring.getCenterImage(), std::nullopt);
    // 260 steps down in ticks of 5, rather than 100 up past 360.
    wait(1s);
    EXPECT_THAT(ring.counters()[0], AllOf(Gt(150), Lt(250)));
    wait(1s);
    EXPECT_EQ(ring.counters()[0], 91);
    EXPECT_EQ(ring.getCenterImage(), 0U);
}

TEST_F(CarouselTest, SevenPicturesAreSpacedEvenlyAndAFlingTurnsOnBeforeTheSnap) {
    Carousel& ring = build(7);
    // 360 / 7 is cut to 51, so the counters fall by 51 and wrap below zero: 40 - 51 gives 349. The
    // remainder makes the last gap 54.
    EXPECT_THAT(ring.counters(), ElementsAre(91, 40, 349, 298, 247, 196, 145));
    session().flick(kCentre, {kCentre.x - 120, kCentre.y}, 50ms);
    wait(3s);
    const auto front = ring.getCenterImage();
    ASSERT_TRUE(front);
    EXPECT_NE(*front, 0U) << "the momentum took it past the next picture";
    EXPECT_EQ(ring.counters()[*front], 91);
}

TEST_F(CarouselTest, ACancelledTouchLetsGoAndAnotherFingerTakesOver) {
    Carousel& ring = build(3);
    session().down(kCentre, 1);
    session().move({kCentre.x + 40, kCentre.y}, 1);
    session().cancel({kCentre.x + 40, kCentre.y}, 1);
    wait(1s);
    EXPECT_EQ(ring.getCenterImage(), 0U);
    session().down(kCentre, 2);
    session().move({kCentre.x + 2, kCentre.y}, 2);
    // One move gives one step down from 91, which shows that the ring had let go of finger 1.
    EXPECT_EQ(ring.counters()[0], 90);
    session().up({kCentre.x + 2, kCentre.y}, 2);
}

TEST_F(CarouselTest, TheSpinInComesToTheFrontInNineTicksDeafToFingers) {
    Carousel& ring = build(4);
    ring.animate();
    wait(35ms);
    // From 11, eight more ticks of 10 reach 91. Had the ten moves of the drag counted, it would
    // have ended elsewhere.
    EXPECT_EQ(ring.counters()[0], 11);
    EXPECT_EQ(ring.getCenterImage(), std::nullopt);
    dragAndRest(40);
    wait(150ms);
    ASSERT_EQ(ring.counters()[0], 91) << "the drag during the spin turned it";
    EXPECT_EQ(ring.getCenterImage(), 0U);
    dragAndRest(8);
    EXPECT_EQ(ring.counters()[0], 89) << "once in front it takes fingers again";
}

TEST_F(CarouselTest, AFingerThatAControlInFrontTookIsNotTheRings) {
    Carousel& ring = build(1);
    Rect& button = at(scene.add<Rect>(60, 60, kWhite), kCentre.x, kCentre.y);
    scene.pressable(button, Layer::Screen, [] {}, {.keepsLayer = true, .clicks = false});
    // The button was added over the ring, so it takes the touch and keeps it even when the finger
    // lifts 100 away, outside its 60 by 60.
    session().down(kCentre);
    session().move({kCentre.x + 100, kCentre.y});
    session().up({kCentre.x + 100, kCentre.y});
    wait(100ms);
    EXPECT_EQ(ring.counters()[0], 91);
    EXPECT_FALSE(scene.focusButton) << "the button never heard its finger lift";
}

}  // namespace
}  // namespace kit
