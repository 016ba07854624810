/*
 * Times the game's work without its drawing: one step of the busy level, and the making of a new
 * database from the built content.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/busy_level.hpp"
#include "benchmarks/samples.hpp"
#include "tests/support/temp_dir.hpp"

namespace bench {
namespace {

void levelStep(benchmark::State& state) {
    const support::TempDir folder;
    // With mixSounds set, unlike a session that is given only a folder.
    playtest::Session session({.dataDir = folder.path(), .mixSounds = true});
    BusyLevel level(session);
    for ([[maybe_unused]] auto turn : state) level.step();
    if (!level.burning()) state.SkipWithError("the ball was not burning");
    state.counters["nodes"] = static_cast<double>(session.runtime().census().nodes);
}
BENCHMARK(levelStep)->Unit(benchmark::kMicrosecond);

void newDatabase(benchmark::State& state) {
    Samples samples;
    for ([[maybe_unused]] auto turn : state) {
        // A new folder for each turn, so the database never finds an earlier one. Making and
        // removing it stays outside the sample, while closing the database falls inside.
        const support::TempDir folder;
        state.SetIterationTime(samples.time([&] {
            const data::Database db(folder.path() / data::kDatabaseFile,
                                    playtest::builtAssets() / "content");
        }));
    }
    state.counters = {{"median", samples.median()}, {"best", samples.best()}};
}
BENCHMARK(newDatabase)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
