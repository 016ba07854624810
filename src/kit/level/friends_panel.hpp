#pragma once

#include <span>

#include "kit/scene.hpp"
#include "online/level_ranking.hpp"

namespace kit {

/// The friends' best results on a level, in a list that scrolls; placed by its top-left corner.
Gruppo& creaFriendsPunti(Scene& scene, std::span<const online::LevelRow> rows);
Gruppo& creaFriendP(Group& parent, const game::Game& game, const online::LevelRow& row,
                    float width);

}  // namespace kit
