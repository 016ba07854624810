/*
 * Opens the screen for an unlocked field and steps the clock through its entrance, the arrival of
 * its photos and its back button, then closes it. The unlock is stored as the screen is built,
 * before anything moves.
 */
#include "kit/arcade/sliding_field_unlock.hpp"

#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

class SlidingFieldUnlock : public ArcadeStage {
protected:
    SlidingFieldUnlockScreen& open(int field) {
        return scene.add<SlidingFieldUnlockScreen>(database(), field, [this] { ++closed; });
    }

    const float W = runtime.screen().width;
    const float H = runtime.screen().height;
    int closed = 0;
};

TEST_F(SlidingFieldUnlock, StoresTheFieldSlidesInAndLaysOutThePhotosBeforeBackComes) {
    ASSERT_FALSE(database().fieldUnlocked(3));
    auto& screen = open(3);
    // Holds at once, while the screen still waits one full width to the right.
    EXPECT_TRUE(database().fieldUnlocked(3));
    EXPECT_FLOAT_EQ(screen.x(), W);
    run(6s);
    EXPECT_FALSE(screen.backReady()) << "the third photo is still on its way";
    run(600ms);
    ASSERT_TRUE(screen.backReady());
    EXPECT_FLOAT_EQ(screen.x(), 0);
    EXPECT_EQ(screen.photos[0]->position(), (Vec2{W / 4, H / 2 - H / 8}));
    EXPECT_EQ(screen.photos[2]->position(), (Vec2{W / 2 - W / 3, H / 2 + H / 4}));
    EXPECT_FLOAT_EQ(screen.photos[1]->rotation(), 719);
    EXPECT_FLOAT_EQ(screen.photos[1]->xScale(), 0.5F);
    run(200ms);
    EXPECT_FLOAT_EQ(screen.back.x(), W - 30);

    screen.close();
    // The second close must be harmless: the callback runs once and the scene ends up empty.
    screen.close();
    run(400ms);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(scene.children(), IsEmpty());
}

TEST_F(SlidingFieldUnlock, AFieldWithoutARowStillShowsItsScreen) {
    // The screen may not rely on finding a row for the field: its back button must still come.
    const auto& screen = open(99);
    run(7s);
    EXPECT_TRUE(screen.backReady());
}

}  // namespace
}  // namespace kit
