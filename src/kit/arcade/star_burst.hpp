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

/// How many stars a burst has and how they look and fly: the points arcade's by default.
struct StarFigures {
    int fewest = 80;
    int most = 100;
    /// The three pictures "stella1" to "stella3" at random, or the one "stella".
    bool onePicture = false;
    /// A star is 25 across, divided by a whole number from 1 to this.
    int smallest = 3;
    /// Each turns to at most this many degrees either way, and moves across by at most this.
    int turn = 1200;
    int across = 400;
    /// Each lives 100 ms times a whole number from 9 to this.
    int longest = 12;
    /// It fades for the whole of its life, rather than shrinking away in its last 100 ms.
    bool fadesThroughout = false;
    int channel = 16;
};
inline constexpr StarFigures kTimeModeStars{.fewest = 50, .most = 70};

/// `creaFuochi`: plays the sound and throws stars from the centre, each of which removes itself.
/// `layer` should lie above the whole scene.
void creaFuochi(Group& layer, const Burst& burst, const StarFigures& stars = {});

}  // namespace kit
