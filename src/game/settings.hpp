#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/native.hpp"

namespace game {

/// One of the maker's pages on an outside network.
struct OutsidePage {
    /// The id or handle that the network's own app knows it by.
    std::string name;
    std::string webPage;
};

struct Credits {
    std::vector<std::string> team;
    std::string music;
    std::string graphics;
    std::string fontPage;
};

/// The settings of the build; assets/settings.toml explains each.
struct Settings {
    std::string serverAddress;
    std::string socialAppId;
    std::string tournamentId;
    std::string pushProjectNumber;
    std::string pointsBoard;
    std::string shotBoard;
    std::vector<std::string> achievements;
    OutsidePage socialPage;
    OutsidePage microBlog;
    engine::StoreEntry thisGame;
    engine::StoreEntry otherGame;
    Credits credits;
};

/// Reads settings.toml in the assets folder. Throws std::runtime_error, naming the file, when it
/// cannot be read.
Settings loadSettings(const std::filesystem::path& assets);

}  // namespace game
