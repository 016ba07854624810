/*
 * Opens the saved game through a `Connection` that creates and seeds it from the content files,
 * and turns other standard exceptions into a `DatabaseError` that names the saved game.
 */
#include "data/database.hpp"

#include <fmt/core.h>

#include "data/connection.hpp"
#include "data/schema.hpp"

namespace data {

Database::Database(const std::filesystem::path& file, const std::filesystem::path& content,
                   std::string_view deviceLanguage) {
    try {
        sql_ = std::make_unique<Connection>(
            file, [&](SQLite::Database& db) { createAndSeed(db, content, deviceLanguage); });
    } catch (const DatabaseError&) {
        throw;  // It already names the content file at fault.
    } catch (const std::exception& error) {
        throw DatabaseError(
            fmt::format("Cannot use the saved game {}: {}", file.string(), error.what()));
    }
}

// Defaulted here because `unique_ptr` needs the complete `Connection` to delete it.
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

}  // namespace data
