#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The assets beside the running program, or those installed with it. Throws std::runtime_error
/// when there are none.
std::filesystem::path findAssets();

/// The file in `sounds` that holds a sound; a ".caf" name plays the ".mp3" of the same stem.
std::filesystem::path soundFile(const std::filesystem::path& sounds, std::string_view name);

/// The game's folder in the XDG data home. Throws std::runtime_error for a user without a home.
std::filesystem::path defaultDataDir();

}  // namespace platform
