#pragma once

#include "data/database.hpp"

namespace data {

/// The themes that the game has pictures, pitches and tunes for, numbered from 1.
inline constexpr int kThemes = 24;

/// Whether the game has the pictures, the pitch and the tune of the theme.
bool isTheme(int num);

/// Whether the scenes can build the level from the saved game: its state is there and names one
/// of the game's themes, and its limit, wall and serve are within what the scenes can show. Any
/// other is a damaged row, which no scene plays.
bool canBuild(const Database& db, const Livello& livello);

}  // namespace data
