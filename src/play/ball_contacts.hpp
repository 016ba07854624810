#pragma once

#include <functional>

#include "kit/level/ball.hpp"
#include "kit/scene.hpp"

namespace play {

/// What a kicking scene does when its ball meets each named body. Every contact ends the curve
/// first; the goal line counts once a ball; a ball that leaves the crossbar before its goal may be
/// kicked again.
struct BallContacts {
    std::function<void(const engine::Contact&)> sensor;
    std::function<void(const engine::Contact&)> prerete;
    std::function<void()> ground;
    /// Every crossbar contact; `counted` when it is the player's (see `strikeCrossbar`).
    std::function<void(bool counted)> traversa;
};

[[nodiscard]] engine::Subscription routeContacts(kit::Scene& scene, kit::Ball& ball,
                                                 BallContacts routes);

/// A ball's contact with the crossbar, which ends its curve. It counts as one of the ball's hits
/// only once the ball has been kicked: a served ball that strikes the crossbar by itself earns the
/// player nothing. Returns whether it counted.
bool strikeCrossbar(kit::Shot& shot);

}  // namespace play
