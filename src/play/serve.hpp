#pragma once

#include "engine/geometry.hpp"
#include "engine/random.hpp"

namespace play {

/// Where balls come from.
struct ServeStyle {
    /// They start at the screen's width over this; at 0, anywhere.
    int palla_x = 0;
    /// They wait on the ground instead of being thrown in.
    bool palla_ferma = false;
};

/// How one ball is put in play.
struct Serve {
    engine::Vec2 from;
    engine::Vec2 velocity;
    /// Kept from rolling away until it is kicked.
    bool held = false;
};

/// Where the first ball waits for the whistle, above the screen.
engine::Vec2 parkingPlace(const ServeStyle& style, engine::Size screen);
Serve firstServe(const ServeStyle& style, engine::Size screen);
Serve nextServe(const ServeStyle& style, engine::Size screen, engine::Random& random);

}  // namespace play
