/*
 * Brings a level to its busiest state and holds it there for the benchmarks. The constructor
 * enters the level, finds the ball and leaves a finger down, which step() then moves before each
 * step of the runtime.
 */
#include "benchmarks/busy_level.hpp"

#include <algorithm>

namespace bench {

using namespace std::chrono_literals;

int levelWithEveryObstacle(const data::Database& db) {
    const auto levels = db.get_livelli_all();
    const auto hasAll = [](const data::Livello& level) {
        return level.guanto && level.muro && level.eye;
    };
    // At least one level must have all three obstacles, since the result is dereferenced directly.
    return std::ranges::find_if(levels, hasAll)->id;
}

BusyLevel::BusyLevel(playtest::Session& session) : session_(session) {
    session.enter("brasilia", {.id = levelWithEveryObstacle(session.game().db)});
    session.tap({100, 100});
    session.wait(5s);

    const auto& bodies = session.runtime().physics().bodies();
    // Points into the session's physics, so the level must stay open while step() is used.
    ball_ = &**std::ranges::find(bodies, "ball", &engine::Body::myName);
    const engine::Vec2 rest = ball_->node().position();
    session.flick(rest - engine::Vec2{90, 0}, rest, 50ms);
    session.down({0, 50});
}

void BusyLevel::step() {
    // In a round of 18 steps the finger goes from x = 0 to 510, and the ball is thrown anew at the
    // start.
    const int phase = steps_++ % 18;
    if (phase == 0) {
        ball_->node().setPosition(60, 150);
        ball_->setVelocity({1260, 0});
    }
    session_.move({30.0F * static_cast<float>(phase), 50});
    session_.runtime().step();
}

}  // namespace bench
