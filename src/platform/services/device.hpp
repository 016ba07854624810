#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/device.hpp"

namespace platform {

/// The devices that a desktop can pose as.
std::vector<std::string> deviceNames();

/// The device of that name, with the user's language and the system's clock. Creates `dataDir`,
/// where the device's id is kept. Throws for an unknown name or a folder that cannot be made.
engine::Device makeDevice(const std::string& name, const std::filesystem::path& dataDir,
                          const std::filesystem::path& assets);

/// The two-letter code of the language that the environment asks for; "en" when it names none.
std::string systemLanguage();

/// A random id that is made once and from then on read from `file`.
std::string lastingId(const std::filesystem::path& file);

}  // namespace platform
