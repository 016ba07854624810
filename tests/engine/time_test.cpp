/*
 * Checks tweens, timers and sound channels against exact times on a clock that moves in fixed
 * steps. The times are chosen to fall between steps or one step before a deadline, so that lost or
 * doubled time shows in the numbers.
 */
#include "bare_engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = BareEngine;

TEST_F(Time, TweenLegsFollowEachOtherWithoutLosingTime) {
    auto& node = stage.add<Rect>(10, 10);
    const Tween motion = tween(node)
                             .wait(90ms)
                             .to({.x = 100, .scale = 3}, 20ms)
                             .to({.x = 0}, 180ms, inQuad)
                             .then(note("done"));
    run(100ms);
    // The wait leaves 10 of the first leg's 20ms, so x is half way to 100 and the scale half way
    // from 1 to 3.
    EXPECT_NEAR(node.x(), 50, 0.01);
    EXPECT_NEAR(node.yScale(), 2, 0.01);
    run(100ms);
    // The second leg began at 110ms, between two steps, and is half done at 200ms: inQuad gives
    // 0.25, so x is 100 - 25. Starting it at the next step would give about 78.6.
    EXPECT_NEAR(node.x(), 75, 0.01);
    EXPECT_THAT(log, IsEmpty());
    run(100ms);
    EXPECT_EQ(node.x(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_FALSE(motion.active());
}

TEST_F(Time, ACancelledTweenStaysWhereItIsAndNeverCompletes) {
    auto& node = at(stage.add<Rect>(10, 10), 0, 40);
    Tween byHandle = tween(node).to({.x = 100}, 200ms).then(note("handle"));
    tween(node).from({.y = 0}, 200ms).then(note("tag")).tag("rows");
    tween(node).to({.alpha = 0}, 200ms).then(note("kept"));
    // A tween with from() puts the node at its starting value at once and then leads it back to
    // 40.
    EXPECT_EQ(node.y(), 0);

    run(100ms);
    byHandle.cancel();
    runtime.tweens().cancel("rows");
    run(1s);
    EXPECT_NEAR(node.x(), 50, 0.01);
    EXPECT_NEAR(node.y(), 20, 0.01);
    EXPECT_THAT(log, ElementsAre("kept"));
}

TEST_F(Time, TimersRepeatPauseAndCatchUp) {
    int fast = 0;
    int ticks = 0;
    stage.every(
        5ms, [&] { ++fast; }, 5);
    Timer clock = stage.every(1s, [&] { ++ticks; });

    runtime.step();
    // One step of 16.7ms covers the calls due at 5, 10 and 15ms, and none is dropped.
    EXPECT_EQ(fast, 3);
    run(600ms - kStep);
    EXPECT_EQ(fast, 5);

    clock.pause();
    run(5s);
    clock.resume();
    // The 600ms before the pause count on, so this stops one step short of the full second.
    run(400ms - kStep);
    EXPECT_EQ(ticks, 0);
    runtime.step();
    EXPECT_EQ(ticks, 1);
    run(1h);
    EXPECT_EQ(ticks, 3601);
}

TEST_F(Time, ChannelsAreBusyForAsLongAsTheirSound) {
    Audio& audio = runtime.audio();
    auto& scene = stage.add<Group>();
    EXPECT_EQ(audio.play("a.mp3", {.onComplete = note("over")}), 2) << "1 is the music's";
    EXPECT_EQ(audio.loop(scene, "tune.mp3"), 3);
    EXPECT_FALSE(audio.play("b.mp3", {.channel = 3}));

    run(support::IdleServices::kSoundLength / 2);
    audio.rewind(2);
    // The rewind starts the sound over, so its end lies a whole length from there and not half a
    // length.
    run(support::IdleServices::kSoundLength - kStep);
    EXPECT_TRUE(audio.busy(2));
    runtime.step();
    EXPECT_THAT(log, ElementsAre("over"));
    EXPECT_TRUE(audio.busy(3));

    scene.remove();
    runtime.step();
    // Channel 3 is handed out again in its turn, which shows that removing the scene ended its
    // loop.
    for (int channel = 2; channel <= 32; ++channel) EXPECT_EQ(audio.play("a.mp3"), channel);
    EXPECT_FALSE(audio.play("a.mp3"));
}

}  // namespace
}  // namespace engine
