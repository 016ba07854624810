/*
 * Keeps the records, the goal totals and the history of finished games. Records and history share
 * `scores_of_game_000`: rows up to `kLastRecordRow` hold the records, and each later row is one
 * game. The end of a game touches the record, the total and the history in a single write, so they
 * cannot disagree after a failure.
 */
#include <fmt/core.h>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

/// History rows come after the rows of the records, which no reader takes for a game.
constexpr int kLastRecordRow = 4;

HistoryRow readHistory(Row row) {
    return {.id = row.number("id"),
            .day = row.number("day"),
            .level_type = row.number("level_type"),
            .points = row.result("points").value_or(0),
            .goals = row.result("goals").value_or(0),
            .posts = row.result("posts").value_or(0),
            .error_posts = row.result("error_posts").value_or(0)};
}

void appendHistory(Connection& sql, const HistoryRow& history) {
    // The inner `max` is the aggregate over the table and the outer one picks the larger of two
    // numbers. An empty table, or one whose highest id is 4, gives 5; a highest id of 9 gives 10.
    // An aggregate yields one row even from an empty table, so there is always a row to insert.
    sql.run(
        "INSERT INTO scores_of_game_000 (id, day, level_type, points, goals, posts, error_posts) "
        "SELECT max(coalesce(max(id), 0), ?) + 1, ?, ?, ?, ?, ?, ? FROM scores_of_game_000",
        kLastRecordRow, history.day, history.level_type, history.points, history.goals,
        history.posts, history.error_posts);
}

/// Sets the column of the row to `value` if that beats what it holds.
bool raise(Connection& sql, const char* table, const char* column, int id, Count value) {
    // The comparison sits in the WHERE clause, so a value that is equal or lower matches no row
    // and `run` gives false, which `raiseBestShot` passes on as `Refused`. Over a stored 120, 121
    // is written and 120 is not.
    return sql.run(fmt::format("UPDATE {0} SET {1} = ? WHERE id = ? AND coalesce({2}, 0) < ?",
                               table, column, counted(column)),
                   value, id, value);
}

}  // namespace

Count Database::record(RecordRow row) const {
    return sql_->count(
        "SELECT coalesce(" + counted("value") + ", 0) FROM scores_of_game_000 WHERE id = ?",
        static_cast<int>(row));
}

Count Database::total(TotalRow row) const {
    return sql_->count(
        "SELECT coalesce(" + counted("num") + ", 0) FROM total_goals_game_000 WHERE id = ?",
        static_cast<int>(row));
}

Count Database::allModesGoals() const {
    return sql_->sum("SELECT " + counted("num") + " AS value FROM total_goals_game_000");
}

WriteResult Database::raiseBestShot(Count points) {
    return sql_->writeIf([&] {
        return raise(*sql_, "total_goals_game_000", "num", static_cast<int>(TotalRow::BestShot),
                     points);
    });
}

std::vector<HistoryRow> Database::arcadeHistory() const {
    return sql_->all(readHistory, "SELECT * FROM scores_of_game_000 WHERE id > ? ORDER BY id",
                     kLastRecordRow);
}

Count Database::bestArcadePoints() const {
    return sql_->count(
        "SELECT coalesce(max(" + counted("points") + "), 0) FROM scores_of_game_000 WHERE id > ?",
        kLastRecordRow);
}

bool Database::storeGameEnd(const GameEnd& end) {
    return sql_->write([&] {
        if (end.record) {
            // The result is ignored on purpose: a score short of the record must still add its
            // goals and its history row.
            raise(*sql_, "scores_of_game_000", "value", static_cast<int>(*end.record), end.score);
        }
        // The test subtracts from the limit because SQLite turns an integer sum that overflows
        // into a floating-point number. For 5 goals, a total of 10 becomes 15, and one above the
        // limit less 5 becomes the limit. A NULL total fails the test and counts as 0 in the ELSE
        // branch.
        sql_->run(fmt::format("UPDATE total_goals_game_000 SET num = CASE WHEN {0} > ? - ? THEN ? "
                              "ELSE coalesce({0}, 0) + ? END WHERE id = ?",
                              counted("num")),
                  kCountLimit, end.goals, kCountLimit, end.goals, static_cast<int>(end.total));
        if (end.history) appendHistory(*sql_, *end.history);
    });
}

}  // namespace data
