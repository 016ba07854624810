#pragma once

#include "kit/scene.hpp"

namespace scenes {

/// The first level's tutorial cards, by their rows among the stored tutorials.
enum class LevelCard { Kick = 8, Crossbar, ErrorBall, ErrorLimit, TimeLimit, BallLimit };

/// At the end of the countdown: explains the kick, a moment later.
void explainKickOff(kit::Scene& scene, const engine::Box& goal);
/// As a further ball is served: shows the cards that are due with it.
void explainNewBall(kit::Scene& scene, const engine::Box& goal, bool errorBall);

}  // namespace scenes
