#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Leaves `file` with either its old content or all of the new, which only the user may read. A
/// failure is also reported on standard error.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Waits until the file is on the disk, for the rare one that a power cut must not take.
void flushFile(const std::filesystem::path& file);

}  // namespace engine
