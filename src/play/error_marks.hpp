#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/fixed_sounds.hpp"

namespace play {

/// The sizes and places of the error markers.
struct ErrorMarksLook {
    float size = 20;
    /// Of the first from the left and the bottom edges.
    float inset = 18;
    float spacing = 36;
    std::string lit = "ball_error_on.png";
    float litSize = 35;
    float innerRing = 80;
    float outerRing = 90;
};

/// The older arcade's are larger.
inline const ErrorMarksLook kOlderErrorMarks{.size = 30,
                                             .inset = 28,
                                             .spacing = 56,
                                             .lit = "ambience/ball_error_on_pres.png",
                                             .litSize = 55,
                                             .innerRing = 120,
                                             .outerRing = 135};

/// The three error markers in the bottom-left corner: each lights up when an error is made, and
/// the first two burst out when an error is given back.
class ErrorMarks {
public:
    /// In `layer`, on a screen `height` high.
    ErrorMarks(engine::Group& layer, float height, const FixedSounds& sounds, int channel,
               const ErrorMarksLook& look = {});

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
