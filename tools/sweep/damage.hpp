#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sweep {

/// What a column is set to, and how the name of a damage writes it.
struct Value {
    struct Null {};
    using Blob = std::vector<std::uint8_t>;

    std::string name;
    std::variant<Null, std::string, Blob, std::int64_t, double> stored;
};

/// The values that every column is set to, in every row.
const std::vector<Value>& values();

/// One change to a fresh save, named so that it can be asked for again: `livelli.lim=3e9`,
/// `stati:emptied`, `stati:dropped`, `temi:without num`.
struct Damage {
    enum class Kind { Set, Emptied, Dropped, Without };

    Kind kind = Kind::Set;
    std::string table;
    /// For Set and Without.
    std::string column;
    /// For Set.
    Value value;

    std::string name() const;
    /// The whole number that a Set stores, if it stores one.
    std::optional<std::int64_t> number() const;
};

/// SQLite refuses the change, as a text in a column that holds the row's number.
class Unmade : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every damage to the tables and columns of the save, read from the file itself, in a fixed
/// order.
std::vector<Damage> damagesOf(const std::filesystem::path& save);

/// Throws std::invalid_argument for a name that none of them has.
const Damage& damageNamed(const std::vector<Damage>& damages, const std::string& name);

/// Changes the file in one transaction; throws Unmade when SQLite refuses. Rows that a unique key
/// keeps from taking a value keep their own.
void inflict(const std::filesystem::path& save, const Damage& damage);

}  // namespace sweep
