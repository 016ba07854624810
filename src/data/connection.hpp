#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "data/count.hpp"
#include "data/database.hpp"

namespace data {

/// The row that a query stands on.
class Row {
public:
    explicit Row(const SQLite::Statement& query) : query_(query) {}

    /// A small whole number, such as an id or a kind, held within `int` rather than wrapped.
    int number(const char* column) const;
    /// A stored count, as 64 bits: a real beyond them reads as the nearest limit.
    Count count(const char* column) const { return query_.getColumn(column).getInt64(); }
    /// A count that is a record: a value that is no number (NULL, a text, a blob) is none.
    std::optional<Count> result(const char* column) const;
    /// A stored number, whole or not; a value that is none (NULL, a text, a blob) is missing.
    std::optional<double> measure(const char* column) const;
    /// Set only when it holds the number 1: a 2, a text or NULL reads unset.
    bool flag(const char* column) const;
    /// Set unless it holds 0, for the few switches that are tested against 0.
    bool nonZero(const char* column) const { return count(column) != 0; }
    double real(const char* column) const { return query_.getColumn(column).getDouble(); }
    float fraction(const char* column) const { return static_cast<float>(real(column)); }
    /// A share of the screen or of a picture, from 0 to 1: one beyond is the nearer end, so that
    /// nothing is placed or sized where no screen shows it.
    float portion(const char* column) const;
    std::string text(const char* column) const { return query_.getColumn(column).getString(); }

private:
    const SQLite::Statement& query_;
};

/// SQL for the column's value when it is a number, and NULL for a value that is none (NULL, a
/// text, a blob): SQLite sorts texts and blobs above every number, so no comparison may see them.
std::string counted(const char* column);

/// The open file, and the one place that decides what a failed statement means. Private to `data`.
class Connection {
public:
    /// Checks the file and runs `prepare` in a transaction. Throws if either fails.
    Connection(const std::filesystem::path& file,
               const std::function<void(SQLite::Database&)>& prepare);

    /// A record for each row. A failure gives none, and fails the write that it is part of.
    template <typename Read, typename Record = std::invoke_result_t<Read, Row>>
    std::vector<Record> all(Read read, const std::string& sql, const auto&... values) {
        try {
            SQLite::Statement query(db_, sql);
            SQLite::bind(query, values...);
            std::vector<Record> records;
            while (query.executeStep()) records.push_back(read(Row(query)));
            return records;
        } catch (const SQLite::Exception& error) {
            if (writing_) throw;
            report("read", error);
            return {};
        }
    }

    template <typename Read, typename Record = std::invoke_result_t<Read, Row>>
    std::optional<Record> first(Read read, const std::string& sql, const auto&... values) {
        auto records = all(read, sql, values...);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }

    /// The value of a query that selects one number; 0 without a row.
    int number(const std::string& sql, const auto&... values) {
        const auto read = [](Row row) { return row.number("value"); };
        return first(read, "SELECT (" + sql + ") AS value", values...).value_or(0);
    }

    /// The count that a query selects; 0 without a row.
    Count count(const std::string& sql, const auto&... values) {
        const auto read = [](Row row) { return row.count("value"); };
        return first(read, "SELECT (" + sql + ") AS value", values...).value_or(0);
    }

    /// The sum of the counts that a query selects, exact and held at the limits; 0 without rows.
    /// SQL's own `sum` fails past 64 bits and `total` rounds past 53.
    Count sum(const std::string& sql, const auto&... values) {
        const auto read = [](Row row) { return row.count("value"); };
        Count sum = 0;
        for (const Count value : all(read, sql, values...)) sum = saturatingAdd(sum, value);
        return sum;
    }

    /// One step of a write. Returns whether it touched a row.
    bool run(const std::string& sql, const auto&... values) {
        SQLite::Statement statement(db_, sql);
        SQLite::bind(statement, values...);
        return statement.exec() > 0;
    }

    /// Runs the steps as one transaction, which they refuse by returning false.
    WriteResult writeIf(const std::function<bool()>& steps);

    /// Runs the steps as one transaction.
    bool write(const std::function<void()>& steps);

    /// A write of one statement, which must touch a row.
    bool update(const std::string& sql, const auto&... values) {
        return writeIf([&] { return run(sql, values...); }) == WriteResult::Done;
    }

private:
    void report(const char* action, const std::exception& error) const;

    /// The file is new, and was prepared before it was opened.
    bool created_;
    SQLite::Database db_;
    bool writing_ = false;
};

}  // namespace data
