/*
 * Creates the game's tables and fills them with their first rows. createAndSeed picks the language
 * and runs Creators, whose creators each describe a table and pass it to a helper according to
 * where its rows come from: nowhere, new_player.toml, a TSV file named after the table, or the
 * language files. The ambience and collection tables are left to createCollections.
 */
#include "data/schema.hpp"

#include <iostream>
#include <utility>

#include "data/language.hpp"
#include "data/schema_collections.hpp"
#include "data/table.hpp"
#include "data/text_columns.hpp"

namespace data {
namespace {

using enum ColumnType;

// The order must follow the numbers of Language, because createTranslated numbers the rows by
// position: en.toml gives row 1, it.toml row 2, ro.toml row 6. Swapping two files would show one
// language's texts under the other.
constexpr const char* kTextFiles[] = {"en.toml", "it.toml", "es.toml",
                                      "fr.toml", "de.toml", "ro.toml"};

class Creators {
public:
    // new_player.toml is read here too, through the initialiser of newPlayer_, before createAll
    // touches a table.
    Creators(SQLite::Database& db, const std::filesystem::path& content, Language language)
        : db_(db), content_(content), language_(language) {}

    void createAll() {
        createSettingsAndScores();
        crea_users();
        crea_me();
        crea_last_win();
        crea_partite();
        crea_testi();
        crea_stati();
        crea_livelli();
        crea_temi();
        crea_soldi();
        crea_mappa_pos();
        crea_aiuti();
        crea_spiegazioni();
        createCollections(db_, content_);
    }

private:
    // Giving only the path is enough to load a file, since tables is initialised from it. For
    // that, path must stay declared before tables.
    struct TomlFile {
        std::filesystem::path path;
        SeedTables tables = readToml(path);

        const SeedRows& rowsOf(const std::string& table) const {
            const auto found = tables.find(table);
            // A section that is absent counts as an error in the content, not as a table without
            // rows.
            if (found == tables.end()) throwContentError(path.string(), table + " is missing");
            return found->second;
        }
    };

    void createSettingsAndScores() {
        const Table scores{"scores_of_game_000",
                           {{"day"},
                            {"level_type"},
                            {"points"},
                            {"goals"},
                            {"posts"},
                            {"error_posts"},
                            {"value"}}};
        // Files of older versions lack the records' column.
        addMissingColumns(db_, scores);
        // Must come after the missing columns are added, so that the seeding meets a table with
        // its full set of columns.
        createForNewPlayer(scores);
        createForNewPlayer({"total_goals_game_000", {{"num"}}});
        createForNewPlayer({"soldi_gratis_000", {{"face"}, {"tw"}, {"hopsary"}}});
        createForNewPlayer({"stars_game_000", {{"face"}}});
        createForNewPlayer({"vol_000", {{"song"}, {"sound"}}});
        createForNewPlayer({"face_login", {{"done"}, {"publish"}}});
    }

    void crea_users() {
        createEmpty(
            {"amici", {{"name", Untyped}, {"foto", Untyped}, {"g"}, {"v"}, {"p"}}, Untyped});
    }

    void crea_me() {
        createEmpty(
            {"mio_profilo",
             {{"id_face", Untyped}, {"nome", Untyped}, {"foto", Untyped}, {"reg", Untyped}}});
    }

    void crea_last_win() {
        createEmpty({"last_win",
                     {{"id_f", Untyped}, {"nome", Untyped}, {"punti"}, {"date", Double}, {"prize"}},
                     Untyped});
    }

    void crea_partite() {
        // insertMatch gives its values by position, the id first and then these eight. Adding,
        // removing or moving a column here means changing that statement as well.
        createEmpty({"partite",
                     {{"g1", Untyped},
                      {"g2", Untyped},
                      {"p1"},
                      {"p2"},
                      {"acc"},
                      {"tema"},
                      {"date"},
                      {"caricato"}}});
    }

    void crea_testi() {
        // Each file is loaded once and kept in texts_, which the creators below share. This has to
        // run before them, or createTranslated would find no files and make no rows.
        for (const char* file : kTextFiles) texts_.push_back({content_ / "texts" / file});
        crea_lingue();
        crea_testi_menu();
        crea_testi_settings();
        crea_testi_sfida();
        crea_testi_liveli();
        crea_testi_obiettivi();
        crea_testi_level_type();
        crea_testi_spiegazione();
        crea_testi_vari();
    }

    void crea_lingue() {
        createTranslated({"lingue", {{"nome", Untyped}}});
        // Only a missing row is added, so the device's language decides at the first start and a
        // language chosen later by the player is kept.
        const SeedRow inUse{.values = {{"id", 1}, {"id_lingua", static_cast<int>(language_)}}};
        createTable(db_, {"lingua_usata", {{"id_lingua"}}}, {inUse});
    }

    void crea_testi_menu() { createTexts("testi_menu", kMenuColumns); }
    void crea_testi_settings() { createTexts("testi_settings", kSettingsColumns); }
    void crea_testi_sfida() { createTexts("testi_sfida", kSfidaColumns); }
    void crea_testi_liveli() { createTexts("testi_livelli", kLivelliColumns); }
    void crea_testi_spiegazione() { createTexts("testi_spiegazioni", kSpiegazioniColumns); }
    void crea_testi_vari() { createTexts("testi_vari", kVariColumns); }

    void crea_testi_obiettivi() {
        // Walks the numbers 1 to 10, which relies on the types having no gaps and on EyeCenters
        // being the last. A type added after it needs a new upper end here, or its text table is
        // not made.
        for (int type = 1; type <= static_cast<int>(ObjectiveType::EyeCenters); ++type) {
            createTexts(textTableOf(ObjectiveType{type}), kRuleColumns);
        }
    }

    void crea_testi_level_type() {
        // None is left out because it has no texts; limitTexts returns before it would look for a
        // table.
        for (const LimitType type : {LimitType::Errors, LimitType::Time, LimitType::Balls}) {
            createTexts(textTableOf(type), kRuleColumns);
        }
    }

    void crea_stati() {
        createFromTsv({"stati",
                       {{"nome", Untyped},
                        {"file", Untyped},
                        {"width", Float},
                        {"height", Float},
                        {"x", Float},
                        {"y", Float},
                        {"tema"},
                        {"icon_x", Float},
                        {"icon_y", Float},
                        {"prezzo"},
                        {"sbloccato"}}});
    }

    void crea_livelli() {
        // clang-format off
        createFromTsv({"livelli", {
            {"nome", Untyped}, {"x", Float}, {"y", Float}, {"stato"}, {"file", Untyped},
            {"goals"}, {"points"}, {"shot"}, {"traverse"}, {"max_traverse"}, {"err_traverse"},
            {"eyes"}, {"err_eyes"}, {"center_eyes"}, {"airball"},
            {"ob_type"}, {"ob_target"}, {"obb_type"}, {"obb_target"}, {"obbb_type"}, {"obbb_target"},
            {"soldi1"}, {"soldi2"}, {"soldi3"},
            {"guanto"}, {"muro"}, {"muro_h"}, {"palla_ferma"}, {"palla_x"}, {"palla_errore"}, {"eye"},
            {"lim"}, {"tipe"}}});
        // clang-format on
    }

    void crea_temi() { createFromTsv({"temi", {{"nome", Untyped}, {"num"}, {"sbloccato"}}}); }

    void crea_soldi() {
        createForNewPlayer({"soldi", {{"num"}}});
        // Spending gets rows of its own: unlockState adds the price here and leaves soldi as it
        // is.
        createEmpty({"soldi_spesi", {{"num"}}});
    }

    void crea_mappa_pos() {
        createForNewPlayer(
            {"mappa_pos", {{"xsc", Untyped}, {"ysc", Untyped}, {"x", Untyped}, {"y", Untyped}}});
    }

    void crea_aiuti() {
        // Helps credited and helps used have the same columns, so a new kind of help reaches both
        // tables.
        const std::vector<Column> kinds = {{"tempi"}, {"errori"}, {"palle"}};
        createForNewPlayer({"aiuti", kinds});
        createEmpty({"aiuti_usati", kinds});
    }

    void crea_spiegazioni() { createForNewPlayer({"spiegazioni", {{"fatto"}}}); }

    void createEmpty(const Table& table) { createTable(db_, table); }

    void createForNewPlayer(const Table& table) {
        // Every table that comes through here needs a section of its own name in new_player.toml,
        // or rowsOf throws.
        createTable(db_, table, newPlayer_.rowsOf(table.name));
    }

    void createFromTsv(const Table& table) {
        createTable(db_, table, readTsv(content_ / (table.name + ".tsv")));
    }

    /// One row from each language's file, under that language's id.
    void createTranslated(const Table& table) {
        SeedRows rows;
        for (const TomlFile& file : texts_) {
            for (SeedRow row : file.rowsOf(table.name)) {
                // The id is the row's position over all files and replaces one given in the file.
                // It equals the language's number only while each file holds one row for the
                // table: a second row in en.toml would move Italian from 2 to 3.
                row.values["id"] = std::ssize(rows) + 1;
                rows.push_back(std::move(row));
            }
        }
        createTable(db_, table, rows);
    }

    // Takes the column names from the list that readTexts also uses, so the table has the columns
    // that are read later. The lists differ in type, hence the auto parameter.
    void createTexts(const std::string& name, const auto& columns) {
        Table table{name};
        for (const auto& column : columns) table.columns.push_back({column.name, Untyped});
        createTranslated(table);
    }

    SQLite::Database& db_;
    std::filesystem::path content_;
    Language language_;
    // Members are initialised in the order of declaration, so this must stay below content_, whose
    // path it uses.
    TomlFile newPlayer_{content_ / "new_player.toml"};
    std::vector<TomlFile> texts_;
};

}  // namespace

void createAndSeed(SQLite::Database& db, const std::filesystem::path& content,
                   std::string_view deviceLanguage) {
    // An empty name is not logged, but still goes to languageOfDevice, which answers English.
    if (!deviceLanguage.empty()) std::clog << "Device language: " << deviceLanguage << '\n';
    Creators(db, content, languageOfDevice(deviceLanguage)).createAll();
}

}  // namespace data
