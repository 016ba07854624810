#pragma once

#include "kit/level/world_bodies.hpp"

namespace kit {

/// Where the full-screen goal pictures have their net, in fractions of the screen.
struct NetShape {
    /// The roof runs from just behind the crossbar's tip off the right edge.
    float roofStart = 0.835F;
    float roofTop = 0.515F;
    float roofBottom = 0.535F;
    /// The back of the net stands upright from the roof to below the ground line.
    float backLeft = 0.95F;
    float backRight = 0.975F;
    float backBottom = 0.85F;
};

/// `creaRete`: the solid net of the full-screen goal, already in place in screen coordinates. A
/// ball that goes in stays in the goal instead of flying through it.
WorldBody creaRete(Group& parent, const NetShape& shape = {});

}  // namespace kit
