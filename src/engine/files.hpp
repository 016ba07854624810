#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes all or nothing, even if the game is killed half-way. Only the user may read the file.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
