#pragma once

#include "playtest/session.hpp"

namespace bench {

int levelWithEveryObstacle(const data::Database& db);

/// The busiest a level gets, kept up for ever: the ball burns and the finger draws in every step.
class BusyLevel {
public:
    explicit BusyLevel(playtest::Session& session);

    void step();
    bool burning() const { return session_.glance().image("fuoco.png").has_value(); }

private:
    playtest::Session& session_;
    engine::Body* ball_;
    int steps_ = 0;
};

}  // namespace bench
