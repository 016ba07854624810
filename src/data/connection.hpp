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

#include "data/database.hpp"

namespace data {

/// The row that a query stands on.
class Row {
public:
    explicit Row(const SQLite::Statement& query) : query_(query) {}

    int number(const char* column) const { return query_.getColumn(column).getInt(); }
    std::int64_t bigNumber(const char* column) const { return query_.getColumn(column).getInt64(); }
    bool flag(const char* column) const { return number(column) != 0; }
    double real(const char* column) const { return query_.getColumn(column).getDouble(); }
    float fraction(const char* column) const { return static_cast<float>(real(column)); }
    std::string text(const char* column) const { return query_.getColumn(column).getString(); }

private:
    const SQLite::Statement& query_;
};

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
