#pragma once

#include <functional>

#include "kit/scene.hpp"

namespace play {

/// Loads the sounds of both whistles ahead of their use.
void preloadWhistles(kit::Scene& scene);
/// The whistle picture of the level scenes' countdown and final whistle.
inline constexpr kit::Size kWhistleSize{150, 80};

/// "3", "2", "1" and the whistle, 3.7 seconds in all. `blow` sounds the whistle in place of an
/// effect that the effects switch governs.
void countDown(kit::Scene& scene, std::function<void()> onDone, std::function<void()> blow = {},
               kit::Size whistle = kWhistleSize);
/// The pulses of the final whistle's picture, 1.4 seconds.
engine::Tween threeBlasts(engine::Tween legs);
/// Three blasts. `onOver` runs as the whistle begins to leave, after 1.6 seconds.
void finalWhistle(kit::Scene& scene, std::function<void()> onOver);

}  // namespace play
