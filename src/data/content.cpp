/*
 * Reads content files, either tab-separated or TOML, into rows of named values. Each row carries
 * the file and line it came from, so that a complaint about it can point there. Cells of a
 * tab-separated file all stay texts, while TOML values keep their type. Whatever cannot be read
 * ends in one kind of exception, thrown through `throwContentError`, and no partial result is
 * returned.
 */
#include "data/content.hpp"

#include <fstream>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "data/database_error.hpp"

namespace data {
namespace {

std::string originOf(const std::filesystem::path& file, std::size_t line) {
    return fmt::format("{}, line {}", file.string(), line);
}

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throwContentError(file.string(), "the file cannot be opened");
    return stream;
}

// There is one cell more than there are tabs, so two tabs in a row enclose an empty cell and a tab
// at the end adds one. Carriage returns are dropped, or files with Windows line ends would carry
// them in the last cell.
std::vector<std::string> splitAtTabs(const std::string& line) {
    std::vector<std::string> cells(1);
    for (const char letter : line) {
        if (letter == '\t') {
            cells.emplace_back();
        } else if (letter != '\r') {
            cells.back() += letter;
        }
    }
    return cells;
}

// Whole numbers, reals and texts pass; a boolean, a date, an array or a nested table is refused.
SeedValue valueOf(const toml::node& node, const std::string& origin) {
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* real = node.as_floating_point()) return real->get();
    if (const auto* text = node.as_string()) return text->get();
    throwContentError(origin, "a value must be a number or a text");
}

// The origin is set first because the complaints about the row and its values need it.
SeedRow rowOf(const toml::node& node, const std::filesystem::path& file) {
    SeedRow row{.origin = originOf(file, node.source().begin.line)};
    if (!node.is_table()) throwContentError(row.origin, "a row must be a table");
    for (const auto& [column, value] : *node.as_table()) {
        row.values.emplace(column.str(), valueOf(value, row.origin));
    }
    return row;
}

toml::table parseToml(const std::filesystem::path& file) {
    std::ifstream stream = open(file);
    try {
        return toml::parse(stream);
    } catch (const toml::parse_error& error) {
        // The parser knows only the stream, so the file's name is added here to the line it
        // reports.
        throwContentError(originOf(file, error.source().begin.line), error.what());
    }
}

}  // namespace

// The first line that is neither blank nor a comment names the columns; each later one is a row.
SeedRows readTsv(const std::filesystem::path& file) {
    std::ifstream stream = open(file);
    std::vector<std::string> columns;
    SeedRows rows;
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before any line is skipped, so that origins match the line numbers of the file.
        ++lineNumber;
        if (line.starts_with('#') || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::vector<std::string> cells = splitAtTabs(line);
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        SeedRow& row = rows.emplace_back(SeedRow{.origin = originOf(file, lineNumber)});
        // With three columns, a line of two cells is refused as "2 values for 3 columns"; an empty
        // last cell therefore still needs its tab.
        if (cells.size() != columns.size()) {
            throwContentError(
                row.origin, fmt::format("{} values for {} columns", cells.size(), columns.size()));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            row.values.emplace(columns[i], std::move(cells[i]));
        }
    }
    // Also reached when the file holds column names alone.
    if (rows.empty()) throwContentError(file.string(), "the file has no rows");
    return rows;
}

SeedTables readToml(const std::filesystem::path& file) {
    SeedTables tables;
    for (const auto& [name, node] : parseToml(file)) {
        // Creates the table's entry even if its array turns out empty.
        SeedRows& rows = tables[std::string(name.str())];
        if (const auto* array = node.as_array()) {
            for (const toml::node& element : *array) rows.push_back(rowOf(element, file));
        } else {
            // A single [table] counts as one row, like an array of one. A plain value at the top
            // level also lands here, and `rowOf` refuses it.
            rows.push_back(rowOf(node, file));
        }
    }
    return tables;
}

// Must never return: `valueOf` and `parseToml` have no value to give after calling it.
void throwContentError(const std::string& origin, const std::string& problem) {
    throw DatabaseError(fmt::format("Cannot load the game's content {}: {}", origin, problem));
}

}  // namespace data
