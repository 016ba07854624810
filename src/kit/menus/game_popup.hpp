#pragma once

#include "kit/popup.hpp"

namespace kit {

/// Offers the game service's leaderboards, after sending it the player's scores, and its
/// achievements.
PopUp& creaGamePopup(Scene& scene, const std::string& title, const data::TestiVari& texts);

}  // namespace kit
