#pragma once

#include <functional>

#include "play/fixed_sounds.hpp"

namespace play {

/// "3", "2" and "1" as pictures, then the whistle's, which blows on `channel` as it lands; 3.7
/// seconds in all.
void pictureCountDown(kit::Scene& scene, const FixedSounds& sounds, int channel,
                      std::function<void()> onDone);

/// How the final whistle's picture goes: it narrows away where it is.
inline constexpr engine::Pose kWhistleNarrows{.xScale = 0.1, .alpha = 0};

/// The whistle picture comes in and pulses three times while the final whistle blows on
/// `channel`, then goes to `away` in 200 ms; `onOver` runs once it has gone, 1.8 seconds after it
/// began.
void pulseFinalWhistle(engine::Node& fischio, const FixedSounds& sounds, int channel,
                       std::function<void()> onOver, const engine::Pose& away = kWhistleNarrows);

}  // namespace play
