#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/geometry.hpp"
#include "game/settings.hpp"

namespace playtest {

/// The assets of the build that this program is part of.
std::filesystem::path builtAssets();

struct Options {
    std::filesystem::path dataDir;
    /// Of the screen, in pixels.
    engine::Size size{1136, 640};
    std::string device = "Linux";
    std::string language = "en";
    /// Also makes the secrets of the accounts that the player creates, with the data folder's name.
    std::uint64_t seed = 1;
    /// The device's clock at the start, in Unix seconds. Fixed, so that a run can be repeated.
    std::int64_t time = 1'700'000'000;
    /// In place of the one in the settings.
    std::string server;
    /// Whether the rate and store popups report that they were shown.
    bool storesOpen = true;
    /// Decodes and mixes sounds as the desktop does, though unheard, and leaves them out of a look.
    /// For one session at a time.
    bool mixSounds = false;
    std::filesystem::path assets = builtAssets();
    /// Changes the settings of the build before the game sees them.
    std::function<void(game::Settings&)> adjustSettings;
};

}  // namespace playtest
