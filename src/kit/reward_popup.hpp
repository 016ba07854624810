#pragma once

#include <cstdint>

#include "kit/popup.hpp"

namespace kit {

/// Tells the player how many golden balls he has earned; crediting them is up to the caller.
PopUp& creaSoldiPopup(Scene& scene, int amount, const data::TestiVari& texts);

/// The number as it stands before a golden ball: "300 x".
std::string timesLabel(std::int64_t amount);

Image& goldenBall(Group& parent, float size);

}  // namespace kit
