#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/samples.hpp"
#include "benchmarks/virtual_display.hpp"
#include "tests/support/temp_dir.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

enum class Until { FirstFrame, End };

constexpr const char* kQuiet = "SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true";

/// Where a program draws: off the screen, or in a real window of a virtual display, which is
/// what memory is measured in, since the offscreen driver grows by itself.
std::string screen(const VirtualDisplay* display) {
    if (!display) return "SDL_VIDEODRIVER=offscreen";
    return fmt::format("DISPLAY={} FENNIMAX_DRAW_IN_WINDOW=1", display->name());
}

/// Runs a program without a sound card, and returns its peak memory in MB.
double run(const std::string& program, const std::string& arguments, Until until,
           const VirtualDisplay* display = nullptr) {
    const std::string command = fmt::format(
        "{} {} {} LD_PRELOAD='{}' exec '{}' {}", screen(display), kQuiet,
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

void peakMemory(benchmark::State& state) try {
    const VirtualDisplay display;
    double tour = 0;
    for ([[maybe_unused]] auto turn : state) tour = run(THEME_TOUR, "", Until::End, &display);
    const double empty = run(EMPTY_WINDOW, "", Until::End, &display);
    state.counters = {{"tour_MB", tour},
                      {"empty_MB", empty},
                      {"more_MB", tour - empty},
                      {"one_texture_MB", run(EMPTY_WINDOW, "textured", Until::End, &display)},
                      {"libraries_MB", run(LIBRARY_FLOOR, "", Until::End, &display)}};
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// Processor time of user and system, in clock ticks.
long long ticksOf(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // The name, the second field, has no blanks here.
    for (int i = 1; i < 14; ++i) stat >> field;
    long long user = 0;
    long long system = 0;
    stat >> user >> system;
    return user + system;
}

/// The share of a core that a program takes, in percent, once it has had time to settle.
double idleShare(const std::string& environment, const std::string& command) {
    const pid_t program = fork();
    if (program == 0) {
        const std::string line = environment + " exec " + command + " >/dev/null 2>&1";
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    constexpr auto kMeasured = 5s;
    std::this_thread::sleep_for(5s);
    const long long before = ticksOf(program);
    std::this_thread::sleep_for(kMeasured);
    const long long ticks = ticksOf(program) - before;
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return 100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
           std::chrono::duration<double>(kMeasured).count();
}

/// The menu and the map at rest, in a real window, beside an empty one that presents at 60 Hz.
void idleProcessor(benchmark::State& state) try {
    const VirtualDisplay display;
    const support::TempDir folder;
    const std::string environment = fmt::format("DISPLAY={} {}", display.name(), kQuiet);
    const auto game = [&](const char* scene) {
        return idleShare(environment, fmt::format("'{}' --data-dir '{}' --scene {}", GAME,
                                                  folder.path().string(), scene));
    };
    for ([[maybe_unused]] auto turn : state) {
        state.counters = {
            {"menu_percent", game("menu")},
            {"map_percent", game("mappa")},
            {"empty_percent", idleShare(environment, fmt::format("'{}' present", EMPTY_WINDOW))}};
    }
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(idleProcessor)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
