#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is absent or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Leaves `file` with either its old content or all of the new. A failure is also reported on
/// standard error.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
