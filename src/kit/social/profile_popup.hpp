#pragma once

#include "kit/popup.hpp"

namespace kit {

/// A player's games, wins, draws, losses and points.
PopUp& creaPopupProfilo(Scene& scene, const data::User& user, const data::TestiVari& texts);

/// Opens the popup with this week's figures, or frees the screen when the player is unknown.
void openProfile(Scene& scene, const std::string& userId);

}  // namespace kit
