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
            .points = row.number("points"),
            .goals = row.number("goals"),
            .posts = row.number("posts"),
            .error_posts = row.number("error_posts")};
}

void appendHistory(Connection& sql, const HistoryRow& history) {
    sql.run(
        "INSERT INTO scores_of_game_000 (id, day, level_type, points, goals, posts, error_posts) "
        "SELECT max(coalesce(max(id), 0), ?) + 1, ?, ?, ?, ?, ?, ? FROM scores_of_game_000",
        kLastRecordRow, history.day, history.level_type, history.points, history.goals,
        history.posts, history.error_posts);
}

}  // namespace

int Database::record(RecordRow row) const {
    return sql_->number("SELECT value FROM scores_of_game_000 WHERE id = ?", static_cast<int>(row));
}

int Database::total(TotalRow row) const {
    return sql_->number("SELECT num FROM total_goals_game_000 WHERE id = ?", static_cast<int>(row));
}

int Database::allModesGoals() const {
    return sql_->number("SELECT coalesce(sum(num), 0) FROM total_goals_game_000 WHERE id IN (?, ?)",
                        static_cast<int>(TotalRow::Arcade), static_cast<int>(TotalRow::Time));
}

WriteResult Database::raiseBestShot(int points) {
    return sql_->writeIf([&] {
        return sql_->run(
            "UPDATE total_goals_game_000 SET num = ? WHERE id = ? AND coalesce(num, 0) < ?", points,
            static_cast<int>(TotalRow::BestShot), points);
    });
}

std::vector<HistoryRow> Database::arcadeHistory() const {
    return sql_->all(readHistory, "SELECT * FROM scores_of_game_000 WHERE id > ? ORDER BY id",
                     kLastRecordRow);
}

int Database::bestArcadePoints() const {
    return sql_->number("SELECT coalesce(max(points), 0) FROM scores_of_game_000 WHERE id > ?",
                        kLastRecordRow);
}

bool Database::storeGameEnd(const GameEnd& end) {
    return sql_->write([&] {
        if (end.record) {
            sql_->run(
                "UPDATE scores_of_game_000 SET value = ? WHERE id = ? AND coalesce(value, 0) < ?",
                end.score, static_cast<int>(*end.record), end.score);
        }
        sql_->run("UPDATE total_goals_game_000 SET num = coalesce(num, 0) + ? WHERE id = ?",
                  end.goals, static_cast<int>(end.total));
        if (end.history) appendHistory(*sql_, *end.history);
    });
}

}  // namespace data
