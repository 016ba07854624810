#pragma once

#include <string>

namespace data {

/// Ball values up to this are skins; album balls are numbered from `kFirstAlbumBall`.
inline constexpr int kLastSkin = 90;
inline constexpr int kFirstAlbumBall = 100;

/// The look of a play scene: the numbers of its pictures, and its ball.
struct Ambience {
    int background = 1;
    int campo = 1;
    int porta = 1;
    /// 0: still goal pictures. Any other value builds them as frames, which play at the net only
    /// when it is 1.
    int anim = 1;
    /// A skin up to `kLastSkin`, else an album ball's id.
    int ball = 1;
};

/// An ambience of the catalogue, which fields are unlocked from.
struct AmbienceEntry {
    int id = 0;
    std::string name;
    int ball = 0;
    bool anim = false;
    bool sbloccato = false;
};

/// A ball made of the base pattern and two more, in the colours the player chose.
struct AlbumBall {
    int id = 0;
    int mask1 = 0;
    int mask2 = 0;
    bool sbloccato = false;
};

/// The colour of the pitch lines, in components from 0 to 255.
struct LineColor {
    float red = 255;
    float green = 255;
    float blue = 255;
    float alpha = 255;
};

}  // namespace data
