/*
 * Reads and changes the player's settings, the tutorial progress and the colours of the
 * presentation ball. The volume, login and language settings each live in a row with id 1, which
 * the setters update but never insert, so the schema's seeding has to come first. Readers of these
 * rows fall back to a default when there is nothing usable.
 */
#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {

Volume Database::volume() const {
    const auto read = [](Row row) { return Volume{row.nonZero("song"), row.nonZero("sound")}; };
    // Without the row, both switches read as off, the defaults of Volume.
    return sql_->first(read, "SELECT * FROM vol_000 WHERE id = 1").value_or(Volume{});
}

bool Database::setSong(bool on) {
    return sql_->update("UPDATE vol_000 SET song = ? WHERE id = 1", on);
}

bool Database::setSound(bool on) {
    return sql_->update("UPDATE vol_000 SET sound = ? WHERE id = 1", on);
}

FaceLogin Database::faceLogin() const {
    const auto read = [](Row row) { return FaceLogin{row.flag("done"), row.nonZero("publish")}; };
    return sql_->first(read, "SELECT * FROM face_login WHERE id = 1").value_or(FaceLogin{});
}

bool Database::setPublish(bool on) {
    return sql_->update("UPDATE face_login SET publish = ? WHERE id = 1", on);
}

Language Database::language() const {
    // The subquery drops a stored id that has no row in lingue, so a choice without texts ends up
    // as English, like a missing row.
    const int id = sql_->number(
        "SELECT id_lingua FROM lingua_usata WHERE id = 1 AND id_lingua IN (SELECT id FROM lingue)");
    return id == 0 ? Language::English : Language{id};
}

std::vector<Lingua> Database::languages() const {
    const auto read = [](Row row) { return Lingua{Language{row.number("id")}, row.text("nome")}; };
    // A row that names none of the languages has no flag or texts to offer.
    return sql_->all(read, "SELECT * FROM lingue WHERE id BETWEEN ? AND ? ORDER BY id",
                     static_cast<int>(Language::English), static_cast<int>(Language::Romanian));
}

bool Database::setLanguage(Language language) {
    return sql_->update("UPDATE lingua_usata SET id_lingua = ? WHERE id = 1",
                        static_cast<int>(language));
}

std::optional<std::array<MaskColor, 3>> Database::maskColors() const {
    // Querying a table that does not exist is an error in SQLite, so its presence is checked
    // first.
    if (sql_->number("SELECT count(*) FROM sqlite_schema WHERE name = 'mask_000'") == 0) return {};
    const auto read = [](Row row) {
        return MaskColor{row.fraction("red"), row.fraction("green"), row.fraction("blue")};
    };
    const auto colors = sql_->all(read, "SELECT * FROM mask_000 WHERE id IN (1, 2, 3) ORDER BY id");
    // The array needs all three colours. If row 2 is missing, the query gives two, and taking them
    // by position would put colour 3 in second place.
    if (colors.size() != 3) return {};
    return std::array{colors[0], colors[1], colors[2]};
}

std::vector<Spiegazione> Database::get_spiegazioni() const {
    const auto read = [](Row row) { return Spiegazione{row.number("id"), row.nonZero("fatto")}; };
    return sql_->all(read, "SELECT * FROM spiegazioni ORDER BY id");
}

bool Database::tutorialDone(int card) const {
    return sql_->number("SELECT fatto FROM spiegazioni WHERE id = ?", card) != 0;
}

bool Database::markTutorialDone(int card) {
    return sql_->update("UPDATE spiegazioni SET fatto = 1 WHERE id = ?", card);
}

}  // namespace data
