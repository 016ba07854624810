#pragma once

#include <filesystem>

namespace SQLite {
class Database;
}

namespace data {

/// Makes the ambience and collection tables if they are missing, and adds the first rows of
/// `collections.toml` that they lack.
void createCollections(SQLite::Database& db, const std::filesystem::path& content);

}  // namespace data
