#include <cstdlib>

#include <benchmark/benchmark.h>

#include "benchmarks/busy_level.hpp"
#include "benchmarks/samples.hpp"
#include "tests/support/veteran.hpp"

namespace bench {
namespace {

enum class Assets { Cached, Uncached };

/// A driver keeps the shaders it compiles from one launch to the next, and they are no assets.
void letDriverCacheShaders() {
    static const support::TempDir folder;
    setenv("MESA_SHADER_CACHE_DIR", folder.path().c_str(), 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
}

/// From the scene change to the last pixel of the first frame. Most scenes come out from behind a
/// curtain and load as they do, so `slowest_next` is the slowest frame of the second that follows.
void buildScene(benchmark::State& state, const std::string& scene, Assets assets) {
    letDriverCacheShaders();
    support::Veteran player(50);
    const int level = levelWithEveryObstacle(player.session().game().db);
    const auto build = [&] {
        player.enter(scene, level);
        player.session().draw();
    };
    const auto slowestOfASecond = [&] {
        Samples frames;
        for (int i = 0; i < 60 && player.session().runtime().scenes().currentName() == scene; ++i) {
            player.session().wait(engine::kStep);
            frames.time([&] { player.session().draw(); });
        }
        return frames.worst();
    };
    build();
    double slowest = slowestOfASecond();

    Samples samples;
    for ([[maybe_unused]] auto turn : state) {
        if (assets == Assets::Uncached) {
            player.launch();
            // The splash: no scene is ever the renderer's first frame.
            player.session().draw();
        }
        state.SetIterationTime(samples.time(build));
        if (assets == Assets::Uncached) slowest = std::min(slowest, slowestOfASecond());
    }
    state.counters["median"] = samples.median();
    if (assets == Assets::Uncached) state.counters["slowest_next"] = slowest;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string scene : support::kLiveScenes) {
        const auto add = [&](const std::string& name, Assets assets, int iterations) {
            benchmark::RegisterBenchmark((name + scene).c_str(), buildScene, scene, assets)
                ->UseManualTime()
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond);
        };
        add("buildCached/", Assets::Cached, 30);
        add("buildUncached/", Assets::Uncached, 5);
    }
    return true;
}();

/// The arcade scenes that are entered by name, with their assets cached.
[[maybe_unused]] const bool kArcadeRegistered = [] {
    for (const std::string scene :
         {"level_arcade", "level_arcade_retry", "level_arcade ultima  copia", "level_arcade_points",
          "level_arcade_points_retry", "level_arcade - Copia"}) {
        benchmark::RegisterBenchmark(("buildCached/" + scene).c_str(), buildScene, scene,
                                     Assets::Cached)
            ->UseManualTime()
            ->Iterations(30)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
