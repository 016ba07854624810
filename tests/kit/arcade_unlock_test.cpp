/*
 * Runs the screens that announce an unlocked field, ball album or stripe album, from construction
 * until their back button is ready. Constructing a screen already stores the unlock; the animation
 * then plays as time is run on, with fireworks and trails going to a separate top layer. Since the
 * screens expose few of their pieces, the tests find them among the children by size, by
 * proportion or by type. Closing reports through a callback that the fixture counts.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/arcade/unlock_screens.hpp"
#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

class UnlockScreens : public ArcadeStage {
protected:
    // Each call yields a fresh setup, but the setups share the fixture's top layer, database and
    // closing count.
    UnlockSetup setup() {
        return {.db = database(), .topLayer = top, .explosion = "explosion.mp3", .closed = [this] {
                    ++closed;
                }};
    }

    /// The places of the pictures of this size, in the order they were made.
    static std::vector<Vec2> placesOf(const Group& screen, Size size) {
        // Sizes are compared exactly and only direct children are looked at, so a picture still
        // being scaled or nested in a group is not found.
        std::vector<Vec2> places;
        for (const auto& child : screen.children()) {
            if (child->width() == size.width && child->height() == size.height) {
                places.push_back(child->position());
            }
        }
        return places;
    }

    template <class Screen>
    std::vector<const Screen*> childrenOf(const Group& group) {
        // The children are held as plain nodes, so the type is tested at run time. The pointers
        // own nothing and are good only while the group keeps those children.
        std::vector<const Screen*> found;
        for (const auto& child : group.children()) {
            if (const auto* screen = dynamic_cast<const Screen*>(child.get())) {
                found.push_back(screen);
            }
        }
        return found;
    }

    const float W = runtime.screen().width;
    Group& top = stage.add<Group>();
    int closed = 0;
};

TEST_F(UnlockScreens, AFieldIsStoredAtOnceAndItsScreenClosesOnce) {
    auto& screen = scene.add<FieldUnlockScreen>(setup(), 5);
    EXPECT_TRUE(database().fieldUnlocked(5));
    EXPECT_FALSE(screen.backReady());
    run(6s);
    ASSERT_TRUE(screen.backReady());
    EXPECT_FLOAT_EQ(screen.back.y(), 30);
    EXPECT_THAT(top.children(), Not(IsEmpty())) << "the lock opened with fireworks";

    // The second call comes before the first has finished, and must not report a second closing.
    // After the run the screen has left the scene, so the reference to it must not be used again.
    screen.close();
    screen.close();
    run(300ms);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(scene.children(), IsEmpty());
}

TEST_F(UnlockScreens, AnUnknownFieldStoresNothingAndStillShowsItsScreen) {
    const auto& screen = scene.add<FieldUnlockScreen>(setup(), 99);
    run(6s);
    EXPECT_TRUE(screen.backReady());
}

TEST_F(UnlockScreens, AnAlbumsBallsFillTwoColumnsInPairsFromTheBottom) {
    ASSERT_EQ(database().ballsOfAlbum(2).size(), 4);
    const auto& screen = scene.add<BallAlbumUnlockScreen>(setup(), 2);
    EXPECT_TRUE(database().ballAlbumUnlocked(2));
    run(2s);
    std::vector<Vec2> balls;
    const auto places = placesOf(screen, {60, 60});
    // Each ball consists of two pictures of 60 by 60, so every other place is taken. With W at 568
    // the columns stand at 113.6 and 454.4, and the second pair lies 64 above the first.
    for (std::size_t i = 0; i < places.size(); i += 2) balls.push_back(places[i]);
    EXPECT_THAT(balls, ElementsAre(Vec2{W / 5, 168}, Vec2{W - W / 5, 168}, Vec2{W / 5, 104},
                                   Vec2{W - W / 5, 104}));
    run(1s);
    EXPECT_TRUE(screen.backReady());
}

TEST_F(UnlockScreens, TheDarkBandHasFadedInByTheTimeTheLockSpringsOpen) {
    const auto darkBandWhenTheBannerShows = [&](const Group& screen) {
        // The return type is spelled out because a deduced one would copy the node, and the copy
        // would not follow the animation.
        const auto firstOf = [&](auto is) -> const Node& {
            for (const auto& child : screen.children()) {
                if (is(*child)) return *child;
            }
            throw std::logic_error("no such piece");
        };
        const Node& band = firstOf([&](const Node& piece) {
            return piece.width() == W / 3 + W / 8 && piece.height() == runtime.screen().height;
        });
        // The banner keeps its proportions, however narrow the band.
        const Node& banner = firstOf([](const Node& piece) {
            return std::abs(piece.width() - 6.25F * piece.height()) < 0.01;
        });
        // Stepping by single frames stops at the first one in which the banner is visible, the
        // moment at which the band must have reached 0.8. The limit of 600 frames ends the loop if
        // the banner stays hidden.
        for (int frame = 0; frame < 600 && banner.alpha() == 0; ++frame) run(kStep);
        return band.alpha();
    };
    EXPECT_FLOAT_EQ(darkBandWhenTheBannerShows(scene.add<FieldUnlockScreen>(setup(), 5)), 0.8F);
    EXPECT_FLOAT_EQ(darkBandWhenTheBannerShows(scene.add<BallAlbumUnlockScreen>(setup(), 2)), 0.8F);
}

TEST_F(UnlockScreens, StripesEndInPairsOnBothEdgesEachPairLower) {
    ASSERT_EQ(database().stripesOfAlbum(2).size(), 3);
    const auto& screen = scene.add<StripeAlbumUnlockScreen>(setup(), 2);
    EXPECT_TRUE(database().stripeAlbumUnlocked(2));
    run(300ms);
    EXPECT_THAT(top.children(), Not(IsEmpty())) << "the trails are drawn above the scene";
    run(1700ms);
    const auto markers = childrenOf<FinishMarker>(screen);
    ASSERT_EQ(markers.size(), 3);
    EXPECT_NEAR(markers[0]->box().left, 0, 0.01);
    EXPECT_NEAR(markers[1]->box().right, W, 0.01);
    EXPECT_NEAR(markers[0]->y(), markers[1]->y(), 0.01);
    // Three stripes make one full pair and a lone third, which belongs to the next pair and so
    // lies lower; y grows downwards.
    EXPECT_GT(markers[2]->y(), markers[0]->y());
    EXPECT_LT(markers[0]->y(), 160) << "the stripes rise";
    EXPECT_TRUE(screen.backReady());
    run(2s);
    EXPECT_THAT(top.children(), IsEmpty()) << "trails and stars clear themselves away";
    // The album's tile lands below the banner, clear of it.
    const auto tiles = placesOf(screen, {70, 70});
    const auto banners = placesOf(screen, {187, 30});
    ASSERT_EQ(tiles.size(), 1);
    ASSERT_EQ(banners.size(), 1);
    // Half the tile and half the banner make 35 + 15 = 50, so a distance of 60 leaves a gap of 10.
    EXPECT_NEAR(tiles[0].y - banners[0].y, 60, 0.5);
}

}  // namespace
}  // namespace kit
