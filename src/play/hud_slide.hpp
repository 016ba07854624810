#pragma once

#include <vector>

#include "engine/node.hpp"

namespace play {

/// Slides a HUD half a screen to the left and its pause button off the top-right corner, and
/// back, always between the same places: a piece made again on the way still ends where the
/// others do.
class HudSlide {
public:
    /// Both stand where they are shown in play.
    HudSlide(float screenWidth, engine::Node& pausa);

    /// A piece in its place in play.
    void add(engine::Node& piece);
    /// A piece made again in its place in play takes the place of the old one, which goes.
    void replace(engine::Node* old, engine::Node& made);

    /// A piece whose place in play has changed, as a text that grew from its left edge.
    void rehome(engine::Node& piece, engine::Vec2 home);

    void liberaSchermo();
    void occupaSchermo();
    /// Puts everything away at once.
    void startOut();

private:
    struct Piece {
        engine::Node* node;
        engine::Vec2 home;
    };

    engine::Vec2 placeOf(const Piece& piece) const;

    float screenWidth_;
    engine::Node& pausa_;
    engine::Vec2 pausaHome_;
    std::vector<Piece> pieces_;
    bool out_ = false;
};

}  // namespace play
