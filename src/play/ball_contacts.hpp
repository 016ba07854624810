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
    std::function<void()> traversa;
};

[[nodiscard]] engine::Subscription routeContacts(kit::Scene& scene, kit::Ball& ball,
                                                 BallContacts routes);

}  // namespace play
