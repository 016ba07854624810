#pragma once

#include "play/error_balls.hpp"
#include "play/fixed_sounds.hpp"

namespace scenes {

/// The rules of the points arcade. The older arcade plays by the same ones, without the unlocks.
struct PointsArcade {
    int errors = 3;
    /// Every so many goals an error is taken back.
    int errorBackEvery = 50;
    /// An error ball comes when the goals are a multiple of a period drawn from these.
    play::ErrorBalls::Periods errorPeriods{.shortest = 3, .longest = 7};
    /// A goal after so many crossbar hits of its ball unlocks the album.
    int albumHits = 3;
    int album = 2;
    /// So many crossbar hits in a game with a goal unlock the field.
    int fieldHits = 20;
    int field = 5;
};

/// Channels of the points arcade's sounds, and of the older arcade's: the pitch's, and those of
/// the end and the error markers.
struct PointsChannels : play::ArcadeChannels {
    int crash = 13;
    int explosion = 16;
    int error = 17;
};

}  // namespace scenes
