/*
 * Reads the levels with their records and stores the result of a play. Storing reads the level,
 * raises its records, reads it again and compares the stars of both readings to find the reward.
 * All of it, with the credit to the ledger, is one write, so a reward is not paid for records that
 * were not saved.
 */
#include <fmt/core.h>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

// A column that gives no result counts as 0, as it does in `raiseStatement`, so reading and
// raising start from the same record.
Results readResults(Row row) {
    return {.goals = row.result("goals").value_or(0),
            .points = row.result("points").value_or(0),
            .shot = row.result("shot").value_or(0),
            .tr = row.result("traverse").value_or(0),
            .m_tr = row.result("max_traverse").value_or(0),
            .er_tr = row.result("err_traverse").value_or(0),
            .eyes = row.result("eyes").value_or(0),
            .err_eyes = row.result("err_eyes").value_or(0),
            .center_eyes = row.result("center_eyes").value_or(0),
            .air = row.result("airball").value_or(0)};
}

// The range is tested before the conversion, so a stored 0 or 7 becomes `None` and code that
// switches on the type meets only known values.
LimitType limitTypeOf(int tipe) {
    return tipe >= 1 && tipe <= 3 ? LimitType{tipe} : LimitType::None;
}

Livello readLevel(Row row) {
    Livello livello{readResults(row)};
    livello.id = row.number("id");
    livello.nome = row.text("nome");
    livello.x = row.portion("x");
    livello.y = row.portion("y");
    livello.stato = row.number("stato");
    livello.file = row.text("file");
    livello.ob_type = ObjectiveType{row.number("ob_type")};
    livello.ob_target = row.count("ob_target");
    livello.obb_type = ObjectiveType{row.number("obb_type")};
    livello.obb_target = row.count("obb_target");
    livello.obbb_type = ObjectiveType{row.number("obbb_type")};
    livello.obbb_target = row.count("obbb_target");
    // A negative reward in a damaged row would lower what the other stars pay; -50 reads as 0.
    livello.soldi1 = atLeastZero(row.count("soldi1"));
    livello.soldi2 = atLeastZero(row.count("soldi2"));
    livello.soldi3 = atLeastZero(row.count("soldi3"));
    livello.guanto = row.flag("guanto");
    livello.muro = row.flag("muro");
    livello.muro_h = row.number("muro_h");
    livello.palla_ferma = row.flag("palla_ferma");
    livello.palla_x = row.number("palla_x");
    livello.palla_err = row.flag("palla_errore");
    livello.eye = row.flag("eye");
    livello.limit = row.count("lim");
    livello.type = limitTypeOf(row.number("tipe"));
    return livello;
}

// The order is tied to `raiseRecords`, which binds one value for each column in this same sequence
// and then the id. A column added or moved here must be added or moved there.
constexpr const char* kResultColumns[] = {"goals",        "points",       "shot", "traverse",
                                          "max_traverse", "err_traverse", "eyes", "err_eyes",
                                          "center_eyes",  "airball"};

/// Each column keeps the greater of its record and the play; a record that is no number is none.
std::string raiseStatement() {
    std::string columns;
    for (const char* column : kResultColumns) {
        if (!columns.empty()) columns += ", ";
        // With two arguments SQLite's `max` compares them within the row, and gives NULL if either
        // is NULL, hence the `coalesce`. A record of 7 stays 7 after a play of 5 and becomes 9
        // after a play of 9.
        columns += fmt::format("{} = max(coalesce({}, 0), ?)", column, counted(column));
    }
    return "UPDATE livelli SET " + columns + " WHERE id = ?";
}

void raiseRecords(Connection& sql, int id, const Results& play) {
    // Built at the first call and reused, since the text depends only on the fixed columns.
    static const std::string statement = raiseStatement();
    sql.run(statement, play.goals, play.points, play.shot, play.tr, play.m_tr, play.er_tr,
            play.eyes, play.err_eyes, play.center_eyes, play.air, id);
}

LevelOutcome outcomeOf(const Stars& before, const Livello& after) {
    LevelOutcome outcome{after, before, calcolaStelle(after)};
    const auto objectives = after.objectives();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // Pays only for stars that are new. If the first was held and the first two are held now,
        // only the second objective's reward is added.
        if (outcome.now[i] && !outcome.before[i])
            outcome.reward = saturatingAdd(outcome.reward, objectives[i].reward);
    }
    return outcome;
}

}  // namespace

std::vector<Livello> Database::get_livelli_all() const {
    return sql_->all(readLevel, "SELECT * FROM livelli ORDER BY id");
}

std::vector<Livello> Database::get_livelli(int stato) const {
    return sql_->all(readLevel, "SELECT * FROM livelli WHERE stato = ? ORDER BY id", stato);
}

std::optional<Livello> Database::get_livello(int id) const {
    return sql_->first(readLevel, "SELECT * FROM livelli WHERE id = ?", id);
}

std::optional<LevelOutcome> Database::storeLevelResult(int id, const Results& play,
                                                       std::optional<Stars> held) {
    LevelOutcome outcome;
    const WriteResult result = sql_->writeIf([&] {
        const auto before = get_livello(id);
        if (!before) return false;
        raiseRecords(*sql_, id, play);
        // `before` has to be read ahead of the raise, which overwrites the old records. The level
        // is read again because each new record may come from the play or from the file. The row
        // was found in this same transaction, so `value()` has one to return.
        outcome = outcomeOf(held.value_or(calcolaStelle(*before)), get_livello(id).value());
        // A play that earns no new star adds no row to the ledger.
        if (outcome.reward > 0) credit(outcome.reward);
        return true;
    });
    // The outcome is filled before the write is finished, so it counts only once that is done; an
    // unknown id and a failed write both give nothing.
    if (result != WriteResult::Done) return std::nullopt;
    return outcome;
}

}  // namespace data
