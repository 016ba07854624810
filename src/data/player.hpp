#pragma once

#include "data/count.hpp"

namespace data {

/// The music and effects switches.
struct Volume {
    bool song = false;
    bool sound = false;
};

struct FaceLogin {
    bool done = false;     ///< The mode choice logs in by itself.
    bool publish = false;  ///< Level results are posted without asking.
};

/// A tutorial card, and whether it has been tapped away.
struct Spiegazione {
    int id = 0;
    bool fatto = false;
};

/// Golden balls credited or spent at one time.
struct LedgerRow {
    int id = 0;
    Count num = 0;
};

/// Helps credited or spent at one time.
struct HelpRow {
    int id = 0;
    int tempi = 0;
    int errori = 0;
    int palle = 0;
};

/// What the player can do outside the game for golden balls, once each.
enum class FreeReward { Rate, Facebook, Twitter, Try };

/// A colour of the presentation ball, in components from 0 to 255, with their fractions.
struct MaskColor {
    float red = 0;
    float green = 0;
    float blue = 0;
};

}  // namespace data
