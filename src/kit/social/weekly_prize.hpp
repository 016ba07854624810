#pragma once

#include "kit/scene.hpp"

namespace kit {

/// Pays last week's prize, posts the win and announces it. False, with the screen freed, when it
/// could not be paid; a failed write has been told to the player.
bool collectWeeklyPrize(Scene& scene, int points, const data::TestiVari& texts);

}  // namespace kit
