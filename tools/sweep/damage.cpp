/*
 * Lists changes that spoil a SQLite save, and carries out one of them. damagesOf reads the tables
 * and columns of a file without changing it and pairs them with values; each damage has a name, by
 * which damageNamed finds it again. inflict then makes the change in a single transaction, and
 * turns what SQLite refuses into Unmade.
 */
#include "sweep/damage.hpp"

#include <limits>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <fmt/format.h>

namespace sweep {
namespace {

using Kind = Damage::Kind;

struct Column {
    std::string name;
    std::string type;
    bool key = false;
};

struct TableShape {
    std::string name;
    std::vector<Column> columns;
};

std::string sqlName(const std::string& name) {
    return '"' + name + '"';
}

std::vector<TableShape> shapesOf(SQLite::Database& db) {
    std::vector<TableShape> tables;
    SQLite::Statement names(db,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                            "LIKE 'sqlite_%' ORDER BY rowid");
    while (names.executeStep()) tables.push_back({names.getColumn(0).getString(), {}});
    for (TableShape& table : tables) {
        SQLite::Statement info(db, "PRAGMA table_info(" + sqlName(table.name) + ")");
        while (info.executeStep()) {
            // table_info gives the name in column 1, the type in 2 and in 5 the place in the
            // primary key, counted from 1, with 0 for a column outside it.
            table.columns.push_back({info.getColumn(1).getString(), info.getColumn(2).getString(),
                                     info.getColumn(5).getInt() > 0});
        }
    }
    return tables;
}

TableShape shapeOf(SQLite::Database& db, const std::string& table) {
    for (TableShape& shape : shapesOf(db)) {
        if (shape.name == table) return shape;
    }
    throw Unmade("the file has no table " + table);
}

void bind(SQLite::Statement& statement, const Value& value) {
    std::visit(
        [&statement](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, Value::Null>) {
                statement.bind(1);
            } else if constexpr (std::is_same_v<T, Value::Blob>) {
                statement.bind(1, stored.data(), static_cast<int>(stored.size()));
            } else {
                statement.bind(1, stored);
            }
        },
        value.stored);
}

void set(SQLite::Database& db, const Damage& damage) {
    // No WHERE, so the value goes to each row. OR IGNORE skips rows where it would break a unique
    // or NOT NULL rule: of three rows with a unique column, one at most holds the 2 and the others
    // keep what they had.
    SQLite::Statement update(db, fmt::format("UPDATE OR IGNORE {} SET {} = ?",
                                             sqlName(damage.table), sqlName(damage.column)));
    bind(update, damage.value);
    update.exec();
}

/// Made anew from the columns that stay, with their values.
void remakeWithout(SQLite::Database& db, const Damage& damage) {
    std::vector<std::string> kept;
    std::vector<std::string> declared;
    // Only names, types and the key are carried into the new declaration. kept and declared grow
    // together, so the SELECT fills the columns in their declared order. Without the only column
    // the CREATE has an empty list, which SQLite refuses.
    for (const Column& column : shapeOf(db, damage.table).columns) {
        if (column.name == damage.column) continue;
        kept.push_back(sqlName(column.name));
        declared.push_back(fmt::format("{} {}{}", sqlName(column.name), column.type,
                                       column.key ? " PRIMARY KEY" : ""));
    }
    const std::string table = sqlName(damage.table);
    const std::string remade = sqlName(damage.table + "_remade");
    db.exec(fmt::format("CREATE TABLE {} ({})", remade, fmt::join(declared, ", ")));
    db.exec(
        fmt::format("INSERT INTO {0} SELECT {1} FROM {2}", remade, fmt::join(kept, ", "), table));
    db.exec("DROP TABLE " + table);
    db.exec(fmt::format("ALTER TABLE {} RENAME TO {}", remade, table));
}

}  // namespace

const std::vector<Value>& values() {
    using Limits = std::numeric_limits<std::int64_t>;
    // 2^31 is one more than a signed 32-bit integer holds, and 3e9 still fits an unsigned one.
    static const std::vector<Value> kValues{
        {"NULL", Value::Null{}},
        {"''", std::string()},
        {"'abc'", std::string("abc")},
        {"X'00ff'", Value::Blob{0x00, 0xff}},
        {"-1", std::int64_t{-1}},
        {"0", std::int64_t{0}},
        {"2", std::int64_t{2}},
        {"1.5", 1.5},
        {"2^31", std::int64_t{1} << 31},
        {"3e9", std::int64_t{3'000'000'000}},
        {fmt::format("{}", Limits::max()), Limits::max()},
        {fmt::format("{}", Limits::min()), Limits::min()},
    };
    return kValues;
}

std::string Damage::name() const {
    switch (kind) {
        case Kind::Set: return fmt::format("{}.{}={}", table, column, value.name);
        case Kind::Emptied: return table + ":emptied";
        case Kind::Dropped: return table + ":dropped";
        case Kind::Without: return fmt::format("{}:without {}", table, column);
    }
    return table;
}

std::optional<std::int64_t> Damage::number() const {
    const auto* stored = std::get_if<std::int64_t>(&value.stored);
    // The other kinds carry a value they do not use, hence the test of the kind; for 1.5 or a text
    // the result is empty as well.
    if (kind != Kind::Set || !stored) return std::nullopt;
    return *stored;
}

std::vector<Damage> damagesOf(const std::filesystem::path& save) {
    SQLite::Database db(save.string(), SQLite::OPEN_READONLY);
    std::vector<Damage> damages;
    // A table of three columns yields 3 x 12 settings, emptied, dropped and 3 removals: 41
    // damages.
    for (const TableShape& table : shapesOf(db)) {
        for (const Column& column : table.columns) {
            for (const Value& value : values()) {
                damages.push_back({Kind::Set, table.name, column.name, value});
            }
        }
        damages.push_back({Kind::Emptied, table.name});
        damages.push_back({Kind::Dropped, table.name});
        for (const Column& column : table.columns) {
            damages.push_back({Kind::Without, table.name, column.name});
        }
    }
    return damages;
}

const Damage& damageNamed(const std::vector<Damage>& damages, const std::string& name) {
    for (const Damage& damage : damages) {
        // The result refers into the list, which must outlive it.
        if (damage.name() == name) return damage;
    }
    throw std::invalid_argument("no damage is named \"" + name + "\"; --list shows them all");
}

void inflict(const std::filesystem::path& save, const Damage& damage) {
    try {
        SQLite::Database db(save.string(), SQLite::OPEN_READWRITE);
        // Rolled back by its destructor unless commit is reached, so a remake that fails halfway
        // leaves the tables as they were.
        SQLite::Transaction transaction(db);
        switch (damage.kind) {
            case Kind::Set: set(db, damage); break;
            case Kind::Emptied: db.exec("DELETE FROM " + sqlName(damage.table)); break;
            case Kind::Dropped: db.exec("DROP TABLE " + sqlName(damage.table)); break;
            case Kind::Without: remakeWithout(db, damage); break;
        }
        transaction.commit();
    } catch (const SQLite::Exception& refused) {
        throw Unmade(refused.what());
    }
}

}  // namespace sweep
