/*
 * Turns an ambience's stored ball value into a kind of ball, and a kind into the skin with which
 * the playing ball is built.
 */
#include "kit/arcade/arcade_ball.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

/// Values of 99 and above are album balls.
constexpr int kFirstAlbumValue = 99;

// A visitor with one overload per kind; a new kind without one would not compile.
struct SkinOf {
    BallSkin operator()(const SkinBall& skin) const {
        // Skin 3 gives "ambience/ball_3.png" and "ambience/mask_ball_3.png".
        return SkinPictures{fmt::format("ambience/ball_{}.png", skin.number),
                            fmt::format("ambience/mask_ball_{}.png", skin.number)};
    }
    BallSkin operator()(const ErrorBall&) const {
        return SkinPictures{"ambience/ball_error_on.png", "ambience/mask_ball_error_on.png"};
    }
    BallSkin operator()(const AlbumBallKind& album) const {
        return AlbumPatterns{album.mask1, album.mask2, album.colors};
    }
};

}  // namespace

AlbumBallKind inStoredColors(const data::Database& db, int mask1, int mask2) {
    return {mask1, mask2, storedBallColors(db)};
}

BallKind ballKindOf(const data::Database& db, int ball) {
    // 98 is still a skin; 99 is looked up in the album.
    if (ball < kFirstAlbumValue) return SkinBall{ball};
    const data::AlbumBall album = db.albumBall(ball).value_or(data::AlbumBall{});
    return inStoredColors(db, album.mask1, album.mask2);
}

Ball& creaPallina(Group& parent, float x, float y, const BallKind& kind) {
    return at(parent.add<Ball>(std::visit(SkinOf{}, kind)), x, y);
}

}  // namespace kit
