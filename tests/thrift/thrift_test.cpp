/*
 * Checks that the game neither piles up resources nor loads or draws without need. Each test plays
 * a fresh veteran through live scenes and reads the counters of the runtime and the renderer. The
 * growth test takes its limits from a warm-up tour through the same scenes, while the others
 * compare counters around a few draws.
 */
#include <map>

#include <gtest/gtest.h>

#include "tests/support/veteran.hpp"

namespace {

using namespace std::chrono_literals;
using support::kLiveScenes;

// Gathers the counts under names, so that two moments can be compared entry by entry. Channels are
// numbered from 1, hence the inclusive upper bound.
std::map<std::string, std::size_t> holdings(playtest::Session& session) {
    const engine::Census census = session.runtime().census();
    std::size_t channels = 0;
    for (int channel = 1; channel <= engine::Audio::kChannels; ++channel) {
        if (session.runtime().audio().busy(channel)) ++channels;
    }
    return {{"nodes", census.nodes},
            {"tweens", census.tweens},
            {"timers", census.timers},
            {"listeners", census.listeners},
            {"bodies", census.bodies},
            {"textures", session.renderStats().textures},
            {"texture bytes", session.renderStats().textureBytes},
            {"sound bytes", session.soundBytes()},
            {"sounds playing", channels}};
}

TEST(Thrift, NothingGrowsOverTwoHundredSceneChanges) {
    support::Veteran player(4);
    playtest::Session& session = player.session();
    const auto tour = [&](std::size_t changes) {
        for (std::size_t change = 0; change < changes; ++change) {
            player.enter(kLiveScenes[change % kLiveScenes.size()]);
            // Some scenes are left while they are still coming in.
            session.wait(change % 2 == 0 ? 1500ms : 100ms);
            session.draw();
        }
        // Both tours must end in the same scene for their counts to compare: 18 changes stop at
        // cambiaScena, 200 at settings.
        player.enter("level_select");
        session.wait(5s);
        // Until the texts that are no longer shown have been let go.
        for (int frame = 0; frame < 130; ++frame) session.draw();
        return holdings(session);
    };

    // Two rounds of the nine scenes make 18 changes. As nine is odd, a scene that got 1500 ms in
    // the first round gets 100 ms in the second, so the limits cover both ways of leaving it.
    auto allowed = tour(2 * kLiveScenes.size());
    // Which pictures the cache happens to hold varies; how much it holds is bounded.
    allowed["texture bytes"] = 5 * 1136 * 640 * sizeof(platform::Pixel);
    // The other entries keep their warm-up value as the limit. Shrinking is allowed.
    allowed["textures"] += 100;
    for (const auto& [what, count] : tour(200)) EXPECT_LE(count, allowed.at(what)) << what;
}

TEST(Thrift, AFrameInWhichNothingChangedLoadsNothing) {
    support::Veteran player(4);
    playtest::Session& session = player.session();
    session.draw();
    EXPECT_EQ(session.renderStats().loads, 1U) << "what the launch picture covers can wait";

    for (const char* scene : kLiveScenes) {
        player.enter(scene);
        session.wait(2s);
        session.screen();
        // Read only after the scene has had two seconds and a look at its screen, so its own
        // loading is not counted against the 15 draws.
        const std::size_t loads = session.renderStats().loads;
        for (int frame = 0; frame < 15; ++frame) session.draw();
        EXPECT_EQ(session.renderStats().loads, loads) << scene;
    }
}

TEST(Thrift, OnlyAScreenThatChangedIsDrawnAgain) {
    support::Veteran player(4);
    playtest::Session& session = player.session();
    const auto changedOver = [&](engine::Millis time) {
        // This draw takes in what was already pending, so the flag read after the second draw
        // speaks only for the time between them.
        session.draw();
        session.wait(time);
        session.draw();
        return session.renderStats().changed;
    };
    for (const char* scene : {"menu", "mappa"}) {
        player.enter(scene);
        session.wait(3s);
        EXPECT_FALSE(changedOver(1s)) << scene << " at rest";
    }

    player.enter("brasilia");
    EXPECT_TRUE(changedOver(engine::kStep)) << "the level comes in";
    player.enter("mappa");
    session.wait(3s);
    // The flick is over before the measuring starts, so a change seen then comes from the glide
    // and not from the finger.
    session.flick({200, 200}, {300, 220}, 100ms);
    EXPECT_TRUE(changedOver(engine::kStep)) << "the map glides on";
}

}  // namespace
