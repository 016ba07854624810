#pragma once

#include <string>

#include "kit/base.hpp"

namespace kit {

/// Where a burst of stars comes from and which way it flies.
struct Burst {
    /// How far each star rises, at random between the two; a negative rise falls.
    float riseLow = -400;
    float riseHigh = 400;
    std::string sound;
    Vec2 centre;
    /// The stars start within half of this around the centre.
    Size spread;
};

/// How many stars a burst has: the points arcade's by default.
struct BurstSize {
    int fewest = 80;
    int most = 100;
};
inline constexpr BurstSize kTimeModeBurst{50, 70};

/// `creaFuochi`: plays the sound on channel 16 and throws stars of three kinds from the centre,
/// each of which removes itself within 1200 ms. `layer` should lie
/// above the whole scene.
void creaFuochi(Group& layer, const Burst& burst, BurstSize size = {});

}  // namespace kit
