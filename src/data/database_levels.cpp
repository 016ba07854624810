#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

Results readResults(Row row) {
    return {.goals = row.number("goals"),
            .points = row.number("points"),
            .shot = row.number("shot"),
            .tr = row.number("traverse"),
            .m_tr = row.number("max_traverse"),
            .er_tr = row.number("err_traverse"),
            .eyes = row.number("eyes"),
            .err_eyes = row.number("err_eyes"),
            .center_eyes = row.number("center_eyes"),
            .air = row.number("airball")};
}

LimitType limitTypeOf(int tipe) {
    return tipe >= 1 && tipe <= 3 ? LimitType{tipe} : LimitType::None;
}

Livello readLevel(Row row) {
    Livello livello{readResults(row)};
    livello.id = row.number("id");
    livello.nome = row.text("nome");
    livello.x = row.fraction("x");
    livello.y = row.fraction("y");
    livello.stato = row.number("stato");
    livello.file = row.text("file");
    livello.ob_type = ObjectiveType{row.number("ob_type")};
    livello.ob_target = row.number("ob_target");
    livello.obb_type = ObjectiveType{row.number("obb_type")};
    livello.obb_target = row.number("obb_target");
    livello.obbb_type = ObjectiveType{row.number("obbb_type")};
    livello.obbb_target = row.number("obbb_target");
    livello.soldi1 = row.number("soldi1");
    livello.soldi2 = row.number("soldi2");
    livello.soldi3 = row.number("soldi3");
    livello.guanto = row.flag("guanto");
    livello.muro = row.flag("muro");
    livello.muro_h = row.number("muro_h");
    livello.palla_ferma = row.flag("palla_ferma");
    livello.palla_x = row.number("palla_x");
    livello.palla_err = row.flag("palla_errore");
    livello.eye = row.flag("eye");
    livello.limit = row.number("lim");
    livello.type = limitTypeOf(row.number("tipe"));
    return livello;
}

void raiseRecords(Connection& sql, int id, const Results& play) {
    sql.run(
        "UPDATE livelli SET goals = max(goals, ?), points = max(points, ?), shot = max(shot, ?),"
        " traverse = max(traverse, ?), max_traverse = max(max_traverse, ?),"
        " err_traverse = max(err_traverse, ?), eyes = max(eyes, ?), err_eyes = max(err_eyes, ?),"
        " center_eyes = max(center_eyes, ?), airball = max(airball, ?) WHERE id = ?",
        play.goals, play.points, play.shot, play.tr, play.m_tr, play.er_tr, play.eyes,
        play.err_eyes, play.center_eyes, play.air, id);
}

LevelOutcome outcomeOf(const Stars& before, const Livello& after) {
    LevelOutcome outcome{after, before, calcolaStelle(after)};
    const auto objectives = after.objectives();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        if (outcome.now[i] && !outcome.before[i]) outcome.reward += objectives[i].reward;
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
        outcome = outcomeOf(held.value_or(calcolaStelle(*before)), get_livello(id).value());
        if (outcome.reward > 0) credit(outcome.reward);
        return true;
    });
    if (result != WriteResult::Done) return std::nullopt;
    return outcome;
}

}  // namespace data
