#pragma once

#include <filesystem>
#include <string_view>

namespace SQLite {
class Database;
}

namespace data {

/// Runs every creator: each makes its tables if they are missing and adds the rows they lack.
void createAndSeed(SQLite::Database& db, const std::filesystem::path& content,
                   std::string_view deviceLanguage);

}  // namespace data
