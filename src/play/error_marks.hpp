#pragma once

#include <array>

#include "play/fixed_sounds.hpp"

namespace play {

/// The three error markers in the bottom-left corner: each lights up when an error is made, and
/// the first two burst out when an error is given back.
class ErrorMarks {
public:
    /// In `layer`, on a screen `height` high.
    ErrorMarks(engine::Group& layer, float height, const FixedSounds& sounds, int channel);

    /// Marker n, from 1, for the nth error.
    void light(int n);
    /// Puts out the marker of the `errors` on the board, which must be 1 or 2.
    void giveBack(int errors);

    /// Every piece, for the HUD to slide.
    std::vector<engine::Node*> pieces();

private:
    struct Marker {
        engine::Image& off;
        engine::Image* on = nullptr;
        engine::Image* c1 = nullptr;
        engine::Image* c2 = nullptr;
    };

    const FixedSounds& sounds_;
    int channel_;
    std::vector<Marker> markers_;
};

}  // namespace play
