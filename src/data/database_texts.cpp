/*
 * Loads the translated texts of one language into plain structs. Each getter hands a table name
 * and a column list to readTexts, which does the query and the copying. The schema creates the
 * tables from the same column lists, so a change to a list affects both sides.
 */
#include "data/connection.hpp"
#include "data/database.hpp"
#include "data/text_columns.hpp"

namespace data {
namespace {

// Each entry of columns pairs a column name with a pointer to the member that receives its text.
// The language's number is the row id, so German reads row 5. If the row is missing, the result is
// a default Texts.
template <typename Texts, std::size_t Count>
Texts readTexts(Connection& sql, const std::string& table,
                const TextColumn<Texts> (&columns)[Count], Language language) {
    const auto read = [&](Row row) {
        Texts texts;
        for (const auto& column : columns) texts.*column.member = row.text(column.name);
        return texts;
    };
    return sql.first(read, "SELECT * FROM " + table + " WHERE id = ?", static_cast<int>(language))
        .value_or(Texts{});
}

}  // namespace

TestiVari Database::get_testi_vari(Language language) const {
    return readTexts(*sql_, "testi_vari", kVariColumns, language);
}

TestiSpiegazioni Database::get_testi_spiegazioni(Language language) const {
    return readTexts(*sql_, "testi_spiegazioni", kSpiegazioniColumns, language);
}

TestiSfida Database::get_testi_sfida(Language language) const {
    return readTexts(*sql_, "testi_sfida", kSfidaColumns, language);
}

TestiMenu Database::menuTexts(Language language) const {
    return readTexts(*sql_, "testi_menu", kMenuColumns, language);
}

TestiSettings Database::settingsTexts(Language language) const {
    return readTexts(*sql_, "testi_settings", kSettingsColumns, language);
}

TestiLivelli Database::scoreTexts(Language language) const {
    return readTexts(*sql_, "testi_livelli", kLivelliColumns, language);
}

RuleTexts Database::objectiveTexts(ObjectiveType type, Language language) const {
    return readTexts(*sql_, textTableOf(type), kRuleColumns, language);
}

RuleTexts Database::limitTexts(LimitType type, Language language) const {
    // None must return here, since the schema creates no text table for it.
    if (type == LimitType::None) return {};
    return readTexts(*sql_, textTableOf(type), kRuleColumns, language);
}

}  // namespace data
