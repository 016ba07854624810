#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "kit/texts.hpp"

namespace kit {

/// The player's own social id; empty before the first login.
std::string ownId(const game::Game& game);

/// Every stored player with this week's figures. The player's own entry has his profile's picture.
std::vector<data::User> weekPlayers(const game::Game& game);

/// Null when nobody has this id.
const data::User* findPlayer(std::span<const data::User> users, const std::string& id);

/// The player's picture, or the blank profile when he has none.
Image& userPhoto(Group& parent, const game::Game& game, const data::User& user, float size);

/// A name from outside, on one line and cut short if it is very long.
std::string displayName(const std::string& name);

/// A white wrapped text, set smaller than `size` if that is what it takes to fit its room.
TextObject& fittedText(Group& parent, const std::string& string, float size, Size room);

/// Heads a popup of a player with his picture and his name.
void addPlayerHeading(Group& panel, const game::Game& game, const data::User& user);

/// A label that ends in ": ", without it.
std::string withoutColon(const std::string& label);

}  // namespace kit
