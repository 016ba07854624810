#pragma once

#include <string>
#include <vector>

#include "data/content.hpp"

namespace SQLite {
class Database;
}

namespace data {

/// The declared types are part of the file format. An untyped column keeps a value as it is given.
enum class ColumnType { Untyped, Integer, Float, Double };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Integer;
};

/// Every table starts with its primary key `id`, which `columns` leaves out.
struct Table {
    std::string name;
    std::vector<Column> columns;
    ColumnType key = ColumnType::Integer;
};

/// Creates the table if it is missing and adds the rows whose id it lacks, so that what the player
/// has changed survives. A number that a row leaves out is 0; an untyped value must be given.
void createTable(SQLite::Database& db, const Table& table, const SeedRows& rows = {});

/// Gives an existing table the columns that a later version added, and its seeded rows their
/// seeds' values in them, as a new file would hold. A new table is left alone.
void addMissingColumns(SQLite::Database& db, const Table& table, const SeedRows& rows = {});

}  // namespace data
