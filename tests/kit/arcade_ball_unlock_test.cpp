/*
 * Checks the colour arithmetic behind the unlock screen, and then the screen's own round from
 * hidden to shown and back. The colour test needs no stage, as it ticks plain values by hand. The
 * other tests start the screen with ballSbloccato(), let its entrance run for 2500ms, and close
 * it.
 */
#include "kit/arcade/ball_unlock_group.hpp"
#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

TEST(ColourCycles, AComponentRisesFallsToTheDarkestAndHandsOver) {
    auto [white, dark, red] = firstColourCycles();
    for (int i = 0; i < 12; ++i) white.tick();
    // The first component has come down to 26, and the cycle moves on to the next one, which
    // begins by rising.
    EXPECT_EQ(white.colour, (std::array{26, 255, 255}));
    EXPECT_EQ(white.k, 1);
    EXPECT_TRUE(white.rising);

    for (int i = 0; i < 11; ++i) dark.tick();
    EXPECT_EQ(dark.colour[1], 246) << "it rises while there is room for a step";
    dark.tick();
    // The tick that finds no room turns round and falls at once, 246 - 17 = 229, so no tick is
    // spent at the top.
    EXPECT_EQ(dark.colour[1], 229);
    EXPECT_FALSE(dark.rising);

    red.tick();
    EXPECT_EQ(red.colour[2], 36);
    EXPECT_EQ(red.color(), rgb(255, 26, 36));
}

class BallUnlock : public ArcadeStage {
protected:
    // Declared before the group, whose setup refers to this layer and to the counter.
    Group& top = stage.add<Group>();
    int closed = 0;
    BallUnlockGroup& group = scene.add<BallUnlockGroup>(UnlockSetup{
        .db = database(), .topLayer = top, .backRestY = 40, .closed = [this] { ++closed; }});
};

TEST_F(BallUnlock, TheGroupShowsNothingUntilItsScreenRuns) {
    EXPECT_EQ(group.alpha(), 0);
    group.ballSbloccato(2);
    // The album is recorded at the call itself, before any of the animation has run.
    EXPECT_TRUE(database().ballAlbumUnlocked(2));
    run(2500ms);
    EXPECT_TRUE(group.backReady());
    EXPECT_FLOAT_EQ(group.back.y(), 40);
    EXPECT_NE(group.cycles()[0].colour, firstColourCycles()[0].colour) << "its colours cycle";
    EXPECT_NE(group.ball_pres2.rotation(), 0) << "the balls turn";
}

TEST_F(BallUnlock, ClosingStopsTheBallsAndLeavesTheGroupReadyForTheNextAlbum) {
    group.ballSbloccato(2);
    run(2500ms);
    group.close();
    // The second call falls into the closing animation and must not report the closing again.
    group.close();
    run(300ms);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_EQ(group.x(), 0);
    EXPECT_FALSE(group.backReady());
    const float turned = group.ball_pres.rotation();
    run(500ms);
    EXPECT_EQ(group.ball_pres.rotation(), turned);

    // A second round shows that closing put back everything the entrance depends on.
    group.ballSbloccato(3);
    run(2500ms);
    EXPECT_TRUE(group.backReady());
}

}  // namespace
}  // namespace kit
