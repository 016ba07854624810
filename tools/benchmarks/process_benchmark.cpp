#include <cstdio>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmarks/samples.hpp"
#include "tests/support/temp_dir.hpp"

namespace bench {
namespace {

enum class Until { FirstFrame, End };

/// Runs a program without a display or a sound card, and returns its peak memory in MB.
double run(const std::string& program, const std::string& arguments, Until until) {
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true {} "
        "LD_PRELOAD='{}' exec '{}' {}",
        until == Until::FirstFrame ? "PROBE_FIRST_FRAME=1" : "", PROBE, program, arguments);
    std::FILE* const output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + program);
    double kilobytes = 0;
    const bool reported = std::fscanf(output, "%lf", &kilobytes) == 1;
    if (pclose(output) != 0 || !reported) throw std::runtime_error(program + " failed");
    return kilobytes * 1024 / 1e6;
}

void firstLaunch(benchmark::State& state) {
    Samples game;
    Samples empty;
    for ([[maybe_unused]] auto turn : state) {
        const support::TempDir folder;
        const std::string arguments = fmt::format("--data-dir '{}'", folder.path().string());
        state.SetIterationTime(game.time([&] { run(GAME, arguments, Until::FirstFrame); }));
        empty.time([] { run(EMPTY_WINDOW, "", Until::FirstFrame); });
    }
    state.counters = {{"median", game.median()},
                      {"empty", empty.median()},
                      {"more", game.median() - empty.median()},
                      {"more_at_best", game.best() - empty.best()}};
}
BENCHMARK(firstLaunch)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void peakMemory(benchmark::State& state) {
    double tour = 0;
    for ([[maybe_unused]] auto turn : state) tour = run(THEME_TOUR, "", Until::End);
    const double empty = run(EMPTY_WINDOW, "", Until::End);
    state.counters = {{"tour_MB", tour},
                      {"empty_MB", empty},
                      {"more_MB", tour - empty},
                      {"one_texture_MB", run(EMPTY_WINDOW, "textured", Until::End)}};
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
