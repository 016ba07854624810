#pragma once

#include <map>

#include "playtest/session.hpp"

namespace monkey {

/// One finger's way from touch-down to lift, at an even speed.
struct Stroke {
    engine::Vec2 from;
    engine::Vec2 to;
    int steps = 3;
    bool cancelled = false;
};

/// Carries out any number of strokes side by side.
class Hands {
public:
    /// Puts a free finger down.
    void begin(playtest::Session& session, const Stroke& stroke);
    /// Moves every finger on by one step, and lifts those that have arrived.
    void advance(playtest::Session& session);
    /// The game never hears of these fingers again.
    void forget() { fingers_.clear(); }
    std::size_t fingersDown() const { return fingers_.size(); }

private:
    struct Finger {
        Stroke stroke;
        int stepsDone = 0;
    };

    std::map<engine::TouchId, Finger> fingers_;
};

}  // namespace monkey
