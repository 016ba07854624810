#pragma once

#include "kit/popup.hpp"

namespace kit {

/// Asks for the theme of a match against a friend, and sends the challenge once it has closed.
PopUp& creaPopupSfidaAmico(Scene& scene, const data::User& opponent, const data::TestiVari& texts);

}  // namespace kit
