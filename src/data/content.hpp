#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

// Readers of the files in assets/content. They throw a `DatabaseError` that names the file.
namespace data {

using SeedValue = std::variant<std::int64_t, double, std::string>;

struct SeedRow {
    std::string origin;  ///< The file and line, for messages.
    std::map<std::string, SeedValue, std::less<>> values;
};

using SeedRows = std::vector<SeedRow>;
using SeedTables = std::map<std::string, SeedRows, std::less<>>;

/// Tab-separated rows under a row of column names; blank lines and `#` lines are skipped.
SeedRows readTsv(const std::filesystem::path& file);

/// Each top-level key names a table, and holds one row or an array of rows.
SeedTables readToml(const std::filesystem::path& file);

[[noreturn]] void throwContentError(const std::string& origin, const std::string& problem);

}  // namespace data
