/*
 * Ties the column names of the text tables to string members of the text structs, so that code can
 * fill a struct by walking a list instead of naming each member. A list belongs to one struct
 * through its element type, and textTableOf builds the names of the numbered rule tables. The
 * compiler checks the members but not the quoted names, and since the members are all strings, a
 * swapped pair also compiles. A new text needs both a member in its struct and an entry here.
 */
#pragma once

#include <string>

#include "data/level.hpp"
#include "data/texts.hpp"

namespace data {

/// A column of a text table and the member that it fills.
template <typename Texts>
struct TextColumn {
    const char* name;
    // Used with an object, as in `texts.*column.member`, which yields the string to read or write.
    std::string Texts::*member;
};

// The type's number becomes part of the name: value 2 gives "testi_ob2". Renumbering the types
// would therefore point them at other tables.
inline std::string textTableOf(ObjectiveType type) {
    return "testi_ob" + std::to_string(static_cast<int>(type));
}

// A prefix of its own keeps a limit apart from an objective of equal value: 2 gives
// "testi_limite2".
inline std::string textTableOf(LimitType type) {
    return "testi_limite" + std::to_string(static_cast<int>(type));
}

// `play` and `facebook` occur in other lists too; the template argument binds these to TestiMenu.
inline constexpr TextColumn<TestiMenu> kMenuColumns[] = {
    {"play", &TestiMenu::play},
    {"arcade", &TestiMenu::arcade},
    {"facebook", &TestiMenu::facebook},
    {"login", &TestiMenu::login},
};

// `sincronize_face` is spelt alike in column and member; respelling the quoted one would name a
// different column.
inline constexpr TextColumn<TestiSettings> kSettingsColumns[] = {
    {"sound", &TestiSettings::sound},
    {"song", &TestiSettings::song},
    {"lingua", &TestiSettings::lingua},
    {"reset", &TestiSettings::reset},
    {"sincronize_face", &TestiSettings::sincronize_face},
};

// Names and members differ here: the four outcomes carry the prefix `esito_` only in the table,
// and `esito_perso` fills the shorter `per`.
inline constexpr TextColumn<TestiSfida> kSfidaColumns[] = {
    {"waiting", &TestiSfida::waiting}, {"esito_wait", &TestiSfida::wait},
    {"esito_win", &TestiSfida::win},   {"esito_par", &TestiSfida::par},
    {"esito_perso", &TestiSfida::per},
};

inline constexpr TextColumn<TestiLivelli> kLivelliColumns[] = {
    {"points", &TestiLivelli::points},
    {"rec", &TestiLivelli::rec},
    {"shot", &TestiLivelli::shot},
    {"goals", &TestiLivelli::goals},
    {"balls_type", &TestiLivelli::balls_type},
    {"time_type", &TestiLivelli::time_type},
};

// One list fits the tables of both textTableOf overloads, since RuleTexts holds the words of an
// objective or of a limit.
inline constexpr TextColumn<RuleTexts> kRuleColumns[] = {
    {"nome", &RuleTexts::nome},
    {"desc1", &RuleTexts::desc1},
    {"desc2", &RuleTexts::desc2},
};

// The numbering is not continuous: `introduction4` follows `introduction2` with no third, and the
// unnumbered `modalita_tempo` is a text of its own beside `modalita_tempo1` and `modalita_tempo2`.
inline constexpr TextColumn<TestiSpiegazioni> kSpiegazioniColumns[] = {
    {"tap", &TestiSpiegazioni::tap},
    {"arcade_button", &TestiSpiegazioni::arcade_button},
    {"login_face", &TestiSpiegazioni::login_face},
    {"modalita_tempo", &TestiSpiegazioni::modalita_tempo},
    {"introduction1", &TestiSpiegazioni::introduction1},
    {"introduction2", &TestiSpiegazioni::introduction2},
    {"modalita_tempo1", &TestiSpiegazioni::modalita_tempo1},
    {"modalita_tempo2", &TestiSpiegazioni::modalita_tempo2},
    {"home_map", &TestiSpiegazioni::home_map},
    {"introduction4", &TestiSpiegazioni::introduction4},
    {"tema_desc", &TestiSpiegazioni::tema_desc},
    {"livelli_desc", &TestiSpiegazioni::livelli_desc},
    {"prezzo_desc", &TestiSpiegazioni::prezzo_desc},
    {"soldi_desc", &TestiSpiegazioni::soldi_desc},
    {"sblocca", &TestiSpiegazioni::sblocca},
    {"level_entry", &TestiSpiegazioni::level_entry},
    {"obiettivi", &TestiSpiegazioni::obiettivi},
    {"level_type", &TestiSpiegazioni::level_type},
    {"aiuti", &TestiSpiegazioni::aiuti},
    {"play", &TestiSpiegazioni::play},
    {"max_points", &TestiSpiegazioni::max_points},
    {"modalita_palloni", &TestiSpiegazioni::modalita_palloni},
    {"modalita_palloni1", &TestiSpiegazioni::modalita_palloni1},
    {"modalita_errori", &TestiSpiegazioni::modalita_errori},
    {"modalita_errori1", &TestiSpiegazioni::modalita_errori1},
    {"richieste", &TestiSpiegazioni::richieste},
    {"partite", &TestiSpiegazioni::partite},
    {"amici_gioca", &TestiSpiegazioni::amici_gioca},
    {"invita", &TestiSpiegazioni::invita},
};

// `try` is a C++ keyword, so the member is `try_` while the column keeps the bare word.
inline constexpr TextColumn<TestiVari> kVariColumns[] = {
    {"theme", &TestiVari::theme},
    {"livelli", &TestiVari::livelli},
    {"stelle", &TestiVari::stelle},
    {"prezzo", &TestiVari::prezzo},
    {"free", &TestiVari::free},
    {"rate", &TestiVari::rate},
    {"rate_desc", &TestiVari::rate_desc},
    {"facebook", &TestiVari::facebook},
    {"facebook_desc", &TestiVari::facebook_desc},
    {"twitter", &TestiVari::twitter},
    {"twitter_desc", &TestiVari::twitter_desc},
    {"try", &TestiVari::try_},
    {"try_desc", &TestiVari::try_desc},
    {"cancel", &TestiVari::cancel},
    {"unblock", &TestiVari::unblock},
    {"warning", &TestiVari::warning},
    {"warning_desc", &TestiVari::warning_desc},
    {"warning_desc2", &TestiVari::warning_desc2},
    {"confirm", &TestiVari::confirm},
    {"confirm_desc", &TestiVari::confirm_desc},
    {"congratulation", &TestiVari::congratulation},
    {"earned", &TestiVari::earned},
    {"play", &TestiVari::play},
    {"initial_comunication", &TestiVari::initial_comunication},
    {"no_partite", &TestiVari::no_partite},
    {"no_richieste", &TestiVari::no_richieste},
    {"waiting", &TestiVari::waiting},
    {"partite", &TestiVari::partite},
    {"vittorie", &TestiVari::vittorie},
    {"pareggi", &TestiVari::pareggi},
    {"sconfitte", &TestiVari::sconfitte},
    {"richiesta", &TestiVari::richiesta},
    {"sfida", &TestiVari::sfida},
    {"last_week", &TestiVari::last_week},
    {"bloccato", &TestiVari::bloccato},
    {"bloccato_desc", &TestiVari::bloccato_desc},
    {"sfidato", &TestiVari::sfidato},
    {"sfidato_desc1", &TestiVari::sfidato_desc1},
    {"sfidato_desc2", &TestiVari::sfidato_desc2},
    {"created_by", &TestiVari::created_by},
    {"music_by", &TestiVari::music_by},
    {"graphics_by", &TestiVari::graphics_by},
};

}  // namespace data
