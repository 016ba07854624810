#pragma once

#include <cstdint>

#include "kit/popup.hpp"

namespace kit {

/// Asks whether to spend the price on a state, or says how much is missing. `onConfirmed` runs
/// once the popup has left the screen.
PopUp& creaUnblockStatoPopup(Scene& scene, std::int64_t balance, std::int64_t price,
                             const data::TestiVari& texts, std::function<void()> onConfirmed);

}  // namespace kit
