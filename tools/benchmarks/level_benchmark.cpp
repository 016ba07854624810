/*
 * Times a level's single step and its construction, without drawing. Both benchmarks look for a
 * level with every obstacle and run it in a session whose data lies in a temporary folder. The
 * library may call each function several times to settle on a number of turns, so each call
 * prepares its own session before the loop.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "playtest/session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;

int levelWithEveryObstacle(const data::Database& db) {
    const auto levels = db.get_livelli_all();
    return std::ranges::find_if(
               levels,
               [](const data::Livello& level) { return level.guanto && level.muro && level.eye; })
        ->id;
}

// The reference belongs to the session's physics and holds only while the level stays open.
engine::Body& ballOf(engine::Runtime& runtime) {
    return **std::ranges::find(runtime.physics().bodies(), "ball", &engine::Body::myName);
}

/// The busiest a level gets, kept up for ever: the ball burns and the finger draws in every step.
void levelStep(benchmark::State& state) {
    // Declared before the session, so it is removed after the session has closed.
    const support::TempDir folder;
    playtest::Session session({.dataDir = folder.path()});
    session.enter("brasilia", {.id = levelWithEveryObstacle(session.game().db)});
    session.tap({100, 100});
    session.wait(5s);

    engine::Body& ball = ballOf(session.runtime());
    const engine::Vec2 rest = ball.node().position();
    session.flick(rest - engine::Vec2{90, 0}, rest, 50ms);
    session.down({0, 50});
    int step = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Every 18 steps the ball is back at x = 60 with full speed and the finger at 0; at phase
        // 17 the finger is at 510.
        const int phase = step++ % 18;
        if (phase == 0) {
            ball.node().setPosition(60, 150);
            ball.setVelocity({1260, 0});
        }
        session.move({30.0F * static_cast<float>(phase), 50});
        session.runtime().step();
    }
    if (!session.glance().image("fuoco.png")) state.SkipWithError("the ball was not burning");
    state.counters["nodes"] = static_cast<double>(session.runtime().census().nodes);
}
BENCHMARK(levelStep)->Unit(benchmark::kMicrosecond);

void levelBuild(benchmark::State& state) {
    const support::TempDir folder;
    playtest::Session session({.dataDir = folder.path()});
    // Looked up before the loop, so the search is not timed. From the second turn on, enter()
    // finds a level already open.
    const int level = levelWithEveryObstacle(session.game().db);
    for ([[maybe_unused]] auto turn : state) session.enter("brasilia", {.id = level});
}
BENCHMARK(levelBuild)->Unit(benchmark::kMillisecond);

}  // namespace
