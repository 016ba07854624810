#pragma once

#include <variant>

#include "data/database.hpp"
#include "kit/level/ball.hpp"
#include "kit/level/presentation_balls.hpp"

namespace kit {

/// The skin "ball_N".
struct SkinBall {
    int number = 1;
};

/// The ball that must be kept out of the goal, in its own skin.
struct ErrorBall {};

/// An album ball: the base pattern and two more, each in a colour of its own.
struct AlbumBallKind {
    int mask1 = 0;
    int mask2 = 0;
    BallColors colors{};
};

using BallKind = std::variant<SkinBall, ErrorBall, AlbumBallKind>;

/// An ambience's ball value as a kind: a skin below 99, else the album ball of that id in the
/// colours that the player stored; its patterns are 0 when the album lacks it.
BallKind ballKindOf(const data::Database& db, int ball);

/// An album ball in the colours that the player stored.
AlbumBallKind inStoredColors(const data::Database& db, int mask1, int mask2);

/// `creaPallina`: the playing ball of any kind at (x, y), with all that `creaPallina222` gives.
Ball& creaPallina(Group& parent, float x, float y, const BallKind& kind);

}  // namespace kit
