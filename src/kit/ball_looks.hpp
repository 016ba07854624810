#pragma once

#include <array>
#include <string>
#include <variant>

#include "kit/base.hpp"

namespace kit {

/// The colour layers of an album ball: the base pattern, then two of its own.
struct AlbumPatterns {
    int mask1 = 0;
    int mask2 = 0;
    std::array<Color, 3> colors{};
};

/// A skin's picture and the outline that cuts it.
struct SkinPictures {
    std::string skin;
    std::string mask;
};

/// What a ball wears: a skin, or album patterns.
using BallSkin = std::variant<SkinPictures, AlbumPatterns>;

/// A theme's skin, "ball_N".
SkinPictures themeSkin(int theme);

/// The black base and the three colour layers, `diameter` across; returns the colour layers.
std::array<Rect*, 3> paintAlbumLayers(Group& ball, const AlbumPatterns& album, float diameter);

/// A theme's ball as it looks in play, 30 across.
class BallLook : public Gruppo {
public:
    BallLook(Group& parent, int theme);
    BallLook(Group& parent, const BallSkin& skin);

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
