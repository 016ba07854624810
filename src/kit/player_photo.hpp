#pragma once

#include <optional>
#include <string>

#include "game/game.hpp"
#include "kit/base.hpp"

namespace kit {

/// A player's downloaded picture, as a square; a blank profile when there is no such player or
/// his picture cannot be loaded.
Image& playerPhoto(Group& parent, const game::Game& game, const std::optional<std::string>& id,
                   float size);

}  // namespace kit
