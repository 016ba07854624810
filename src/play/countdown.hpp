#pragma once

#include <functional>

#include "play/fixed_sounds.hpp"

namespace play {

/// "3", "2" and "1" as pictures, then the whistle's, which blows on `channel` as it lands; 3.7
/// seconds in all.
void pictureCountDown(kit::Scene& scene, const FixedSounds& sounds, int channel,
                      std::function<void()> onDone);

/// The whistle picture comes in and pulses three times while the final whistle blows on
/// `channel`; `onOver` runs once it has gone, 1.8 seconds after it began.
void pulseFinalWhistle(engine::Node& fischio, const FixedSounds& sounds, int channel,
                       std::function<void()> onOver);

}  // namespace play
