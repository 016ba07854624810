#pragma once

#include <filesystem>

namespace platform {

/// The assets beside the running program, or those installed with it. Throws std::runtime_error
/// when there are none.
std::filesystem::path findAssets();

/// The game's folder in the XDG data home. Throws std::runtime_error for a user without a home.
std::filesystem::path defaultDataDir();

}  // namespace platform
