/*
 * Drives MixerSpeaker with no audio device and checks lengths, missing files, channels and the
 * cache. State is read back partly from the speaker and partly from SDL_mixer's own global calls.
 */
#include <cstdlib>

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/mixer_speaker.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

MixerSpeaker speakerWithoutDevice(MissingAssets& missing, std::size_t cacheBytes = 1 << 24) {
    // Has to be set before the speaker is built, since SDL reads it when it opens audio. The
    // speaker records into `missing`, so the tests declare that first.
    setenv("SDL_AUDIODRIVER", "none", 1);
    return {ASSETS_DIR "/sounds", missing, cacheBytes};
}

TEST(MixerSpeaker, KnowsItsSoundsWithoutADevice) {
    MissingAssets missing;
    MixerSpeaker speaker = speakerWithoutDevice(missing);
    EXPECT_THAT(speaker.load("goal.mp3").value(), testing::AllOf(testing::Gt(1s), testing::Lt(6s)));
    // The extension doesn't matter, and the request isn't listed as missing.
    EXPECT_EQ(speaker.load("goal.caf"), speaker.load("goal.mp3"));
    EXPECT_FALSE(speaker.load("absent.mp3"));
    EXPECT_FALSE(speaker.loop(1, "no_tune.mp3", 1));
    EXPECT_THAT(missing.names(), testing::ElementsAre("absent.mp3", "no_tune.mp3"));
}

TEST(MixerSpeaker, ATuneObeysOnlyItsOwnChannel) {
    MissingAssets missing;
    MixerSpeaker speaker = speakerWithoutDevice(missing);
    ASSERT_TRUE(speaker.loop(1, "fennimax_theme_song.mp3", 1));
    ASSERT_TRUE(speaker.loop(32, "song_theme_1.mp3", 0.5));
    // Channel 32 has taken over the one music stream, so orders for channel 1 must leave it alone.
    speaker.setVolume(1, 0);
    speaker.stop(1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // A sound on the tune's own channel replaces the tune.
    speaker.play(32, "goal.mp3", 1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(MixerSpeaker, TheCacheStaysBoundedWithoutCuttingWhatPlays) {
    constexpr std::size_t kCacheBytes = 200'000;
    MissingAssets missing;
    MixerSpeaker speaker = speakerWithoutDevice(missing, kCacheBytes);
    speaker.play(2, "goal.mp3", 1);
    // Paused, the sound can't reach its end while the files load, and SDL_mixer still counts it as
    // playing. Only an eviction could lower the count.
    speaker.setPaused(true);
    for (const char* file : {"fischio_finale.mp3", "fire.mp3", "woosh.mp3", "click.mp3"}) {
        ASSERT_TRUE(speaker.load(file));
    }
    EXPECT_LE(speaker.cachedBytes(), kCacheBytes);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace platform
