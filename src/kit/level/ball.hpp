#pragma once

#include "engine/body.hpp"
#include "kit/ball_looks.hpp"

namespace kit {

/// What has happened to a ball since it was put in play.
struct Shot {
    /// Kicked, and not made kickable again by the crossbar or the glove.
    bool bandSparato = false;
    /// Has touched something since the kick or the last crossbar hit, which ends its curve.
    bool band_col = false;
    /// Has reached the goal line.
    bool sensor_band = false;
    /// Its goal has been settled.
    bool bandRete = false;
    /// Has flown above the screen.
    bool band_air = false;
    /// An error ball, which must be kept out of the goal.
    bool band_err = false;
    /// Caught by the glove.
    bool band_guanto = false;
    int countTraversa = 0;

    bool bandTraversa() const { return countTraversa > 0; }
};

/// The playing ball. It flies undamped: whoever plays with it applies a drag of their own.
class Ball : public BallLook, public Shot {
public:
    static constexpr float kRadius = 15;

    Ball(Group& parent, int theme);
    Ball(Group& parent, const BallSkin& skin);

    Body& body;
};

Ball& creaPallina222(Group& parent, float x, float y, int theme);

}  // namespace kit
