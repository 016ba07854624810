#pragma once

#include "data/world.hpp"
#include "kit/base.hpp"

namespace kit {

/// A state's sign on the world map: its theme's ball, or a lock. Placed by its centre.
class StateMarker : public Group {
public:
    static constexpr float kRingAlpha = 0.7F;

    StateMarker(Group& parent, int theme, bool unlocked);

    Image& cerchi2;
    Node& ball;
};

/// A state's picture at its size and place on a map as large as the screen.
Image& statePicture(Group& parent, const data::StatoPercorso& state);

/// The point of a picture that lies at these fractions from its top-left corner.
Vec2 placeOn(const Box& picture, float x, float y);

}  // namespace kit
