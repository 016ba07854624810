/*
 * Gives a test a fresh game database in a temporary folder, and a way to look at it from outside.
 * db is the connection under test, while select() opens a second one for each query and so sees
 * only what db has committed to the file. tables() and everyRow() build on select().
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>

#include "data/database.hpp"
#include "tests/support/temp_dir.hpp"

namespace data {

/// A new player's database, with a second connection that stands for another program.
class SavedGame : public testing::Test {
protected:
    // Closes the old connection before the same file is opened again, so only what was stored on
    // disk survives.
    void restart(std::string_view deviceLanguage = {}) {
        db.reset();
        db.emplace(file, ASSETS_DIR "/content", deviceLanguage);
    }

    SQLite::Database otherProgram() const { return {file, SQLite::OPEN_READWRITE}; }

    /// Every value that the query selects, as text.
    std::vector<std::string> select(const std::string& sql) const {
        const SQLite::Database other = otherProgram();
        SQLite::Statement query(other, sql);
        std::vector<std::string> values;
        while (query.executeStep()) {
            for (int i = 0; i < query.getColumnCount(); ++i) values.push_back(query.getColumn(i));
        }
        return values;
    }

    std::vector<std::string> tables(const std::string& pattern = "*") const {
        return select("SELECT name FROM sqlite_schema WHERE type = 'table' AND name GLOB '" +
                      pattern + "'");
    }

    std::vector<std::vector<std::string>> everyRow() const {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& table : tables()) rows.push_back(select("SELECT * FROM " + table));
        return rows;
    }

    // The order matters: file needs folder and db needs file, and destruction in reverse closes
    // the database before the folder goes.
    support::TempDir folder;
    std::filesystem::path file = folder.path() / kDatabaseFile;
    std::optional<Database> db{std::in_place, file, ASSETS_DIR "/content"};
};

}  // namespace data
