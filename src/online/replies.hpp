#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/social.hpp"

// Each reader gives nothing for a reply that is too large, not JSON, or has any value missing, of
// the wrong type or out of range. Entries with an id that is not safe as a file name are left out.

namespace online {

/// A player as the social graph describes him.
struct Profile {
    std::string id;
    std::string name;
    /// Absent unless it is an http or https address.
    std::optional<std::string> picture;
};

/// The game server's figures for this week, and last week's winner.
struct Friends {
    std::vector<data::FriendReport> reports;
    std::optional<data::LastWin> winner;
};

/// One `complete` action.
struct LevelAction {
    std::string id;  ///< Of its author.
    std::string name;
    std::string level;
    int points = 0;
    int stars = 0;
};

std::optional<Profile> readProfile(std::string_view reply);
std::optional<std::vector<Profile>> readProfiles(std::string_view reply);
std::optional<std::vector<LevelAction>> readLevelActions(std::string_view reply);

std::optional<Friends> readFriends(std::string_view reply);
std::optional<std::int64_t> readTime(std::string_view reply);
std::optional<std::vector<data::Partita>> readMatches(std::string_view reply);

}  // namespace online
