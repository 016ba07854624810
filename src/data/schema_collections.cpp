#include "data/schema_collections.hpp"

#include "data/table.hpp"

namespace data {
namespace {

using enum ColumnType;

const Table kCollections[] = {
    {"ambientation_in_use_000", {{"background"}, {"campo"}, {"porta"}, {"anim"}, {"ball"}}},
    {"ambientation_of_game_000", {{"name", Untyped}, {"ball"}, {"anim"}, {"sbloccato"}}},
    {"balls_album_000", {{"mask1"}, {"mask2"}, {"sbloccato"}}},
    {"balls_game_000", {{"album"}, {"sbloccato"}}},
    {"strisce_album_000", {{"sbloc"}}},
    {"strisce_000", {{"album"}}},
    // The editors store colours worked out in fractions.
    {"mask_000", {{"red", Float}, {"green", Float}, {"blue", Float}}},
    {"linee_color_000", {{"red", Float}, {"green", Float}, {"blue", Float}, {"alpha", Float}}},
};

}  // namespace

void createCollections(SQLite::Database& db, const std::filesystem::path& content) {
    const std::filesystem::path file = content / "collections.toml";
    const SeedTables seeds = readToml(file);
    for (const Table& table : kCollections) {
        const auto rows = seeds.find(table.name);
        if (rows == seeds.end()) throwContentError(file.string(), table.name + " is missing");
        // Files of older versions may lack a column that a later one added.
        addMissingColumns(db, table, rows->second);
        createTable(db, table, rows->second);
    }
}

}  // namespace data
