#pragma once

#include "kit/base.hpp"

namespace kit {

/// A theme's ball as it looks in play, 30 across.
class BallLook : public Gruppo {
public:
    BallLook(Group& parent, int theme);

    /// The theme's skin, the error skin over it, and the shading.
    Image& back;
    Image& back2;
    Image& om;
};

/// A theme's ball as a marker on the map, 40 across.
class MapBall : public Gruppo {
public:
    MapBall(Group& parent, int theme);

    Image& back;
    Image& om;
};

/// The look of the playing ball, without a body.
BallLook& creaPallinaFake(Group& parent, float x, float y, int theme, bool errorBall);
MapBall& creaPallaMappa(Group& parent, int theme);

}  // namespace kit
