/*
 * Creates tables from Table descriptions and fills them with seed rows, without overwriting rows
 * already stored. Both public functions build their SQL from the description and pass each seed
 * value through valueFor, which turns text into the column's number type. On an older file
 * addMissingColumns has to run before createTable, whose insert names every column and so fails to
 * compile while one is absent. Table and column names go into the SQL unquoted, so they must be
 * plain identifiers.
 */
#include "data/table.hpp"

#include <algorithm>
#include <charconv>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>

namespace data {
namespace {

const char* declaration(ColumnType type) {
    switch (type) {
        case ColumnType::Integer: return " INTEGER";
        case ColumnType::Float: return " FLOAT";
        case ColumnType::Double: return " DOUBLE";
        case ColumnType::Untyped: break;
    }
    // Without a declared type SQLite applies no conversion, so the value stays as it was bound.
    return "";
}

std::string createStatement(const Table& table) {
    std::string columns = fmt::format("id{} PRIMARY KEY", declaration(table.key));
    for (const Column& column : table.columns) {
        columns += ", " + column.name + declaration(column.type);
    }
    return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, columns);
}

std::string insertStatement(const Table& table) {
    std::string names = "id";
    std::string values = "?";
    for (const Column& column : table.columns) {
        // The order here must match the binding order in createTable: id first, then `columns`.
        names += ", " + column.name;
        values += ", ?";
    }
    return fmt::format("INSERT INTO {} ({}) VALUES ({}) ON CONFLICT (id) DO NOTHING", table.name,
                       names, values);
}

template <typename Number>
Number parseNumber(const std::string& text, const SeedRow& row) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" passes, while "12.5" as an integer stops at the point
    // and is refused, as is an empty text.
    if (error != std::errc{} || stop != end) {
        throwContentError(row.origin, fmt::format("\"{}\" is not a fitting number", text));
    }
    return number;
}

SeedValue valueFor(const Column& column, const SeedRow& row) {
    const auto found = row.values.find(column.name);
    if (found == row.values.end()) {
        // The key gets no default: with 0 for each missing id, rows would collide and the insert
        // would drop them silently.
        if (column.type != ColumnType::Untyped && column.name != "id") return std::int64_t{0};
        throwContentError(row.origin, column.name + " is missing");
    }
    const auto* text = std::get_if<std::string>(&found->second);
    if (!text || column.type == ColumnType::Untyped) return found->second;
    if (column.type == ColumnType::Integer) return parseNumber<std::int64_t>(*text, row);
    return parseNumber<double>(*text, row);
}

// A misspelt name would otherwise seed its column with 0.
void requireKnownColumns(const Table& table, const SeedRow& row) {
    for (const auto& [name, value] : row.values) {
        if (name != "id" &&
            std::ranges::find(table.columns, name, &Column::name) == table.columns.end()) {
            throwContentError(row.origin, fmt::format("{} has no column {}", table.name, name));
        }
    }
}

void seedColumn(SQLite::Database& db, const Table& table, const Column& column,
                const SeedRows& rows) {
    SQLite::Statement update(
        db, fmt::format("UPDATE {} SET {} = ? WHERE id = ?", table.name, column.name));
    for (const SeedRow& row : rows) {
        std::visit([&](const auto& value) { update.bind(1, value); }, valueFor(column, row));
        std::visit([&](const auto& value) { update.bind(2, value); },
                   valueFor({"id", table.key}, row));
        // A seed whose id the table lacks changes nothing here; createTable can insert it whole.
        update.exec();
        update.reset();
    }
}

}  // namespace

void createTable(SQLite::Database& db, const Table& table, const SeedRows& rows) {
    db.exec(createStatement(table));

    // Compiled even without rows: it fails on an existing table of another shape.
    SQLite::Statement insert(db, insertStatement(table));
    for (const SeedRow& row : rows) {
        requireKnownColumns(table, row);
        int index = 0;
        const auto bindNext = [&](const auto& value) { insert.bind(++index, value); };
        std::visit(bindNext, valueFor({"id", table.key}, row));
        for (const Column& column : table.columns) std::visit(bindNext, valueFor(column, row));
        insert.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
    }
}

void addMissingColumns(SQLite::Database& db, const Table& table, const SeedRows& rows) {
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?)");
    info.bind(1, table.name);
    std::vector<std::string> present;
    while (info.executeStep()) present.push_back(info.getColumn(0).getString());
    // No columns means no table yet; createTable can make it complete.
    if (present.empty()) return;
    for (const Column& column : table.columns) {
        if (std::ranges::find(present, column.name) != present.end()) continue;
        db.exec(fmt::format("ALTER TABLE {} ADD COLUMN {}{}", table.name, column.name,
                            declaration(column.type)));
        // The new column is NULL in existing rows; seeding replaces that only where a seed has the
        // same id.
        seedColumn(db, table, column, rows);
    }
}

}  // namespace data
