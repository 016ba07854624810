#include "server/store.hpp"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/clock.hpp"

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, secret_hash TEXT, token_hash TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS matches (
        id INTEGER PRIMARY KEY AUTOINCREMENT, g1 TEXT NOT NULL, g2 TEXT NOT NULL,
        p1 INTEGER NOT NULL DEFAULT 0, p2 INTEGER NOT NULL DEFAULT 0,
        acc INTEGER NOT NULL DEFAULT 0, tema INTEGER NOT NULL, date INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS matches_by_g1 ON matches (g1, date);
    CREATE INDEX IF NOT EXISTS matches_by_g2 ON matches (g2, date);
    CREATE TABLE IF NOT EXISTS completions (
        player TEXT NOT NULL, level TEXT NOT NULL, points INTEGER NOT NULL, stars INTEGER NOT NULL,
        PRIMARY KEY (player, level));
    CREATE TABLE IF NOT EXISTS victories (
        player TEXT NOT NULL, action TEXT NOT NULL, object TEXT NOT NULL,
        points INTEGER NOT NULL, second_points INTEGER, time INTEGER NOT NULL);
)";

template <class... Values>
int write(SQLite::Database& db, const char* sql, const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    return statement.exec();
}

template <class Row, class... Values>
std::vector<Row> read(SQLite::Database& db, Row (*toRow)(const SQLite::Statement&), const char* sql,
                      const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(toRow(statement));
    return rows;
}

template <class Row>
std::optional<Row> first(std::vector<Row> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Player toPlayer(const SQLite::Statement& row) {
    return {.id = row.getColumn("id").getString(), .name = row.getColumn("name").getString()};
}

Match toMatch(const SQLite::Statement& row) {
    return {.id = row.getColumn("id").getInt64(),
            .g1 = row.getColumn("g1").getString(),
            .g2 = row.getColumn("g2").getString(),
            .p1 = row.getColumn("p1").getInt64(),
            .p2 = row.getColumn("p2").getInt64(),
            .acc = row.getColumn("acc").getInt() != 0,
            .tema = row.getColumn("tema").getInt(),
            .date = row.getColumn("date").getInt64()};
}

Tally toTally(const SQLite::Statement& row) {
    return {.games = row.getColumn(0).getInt(),
            .wins = row.getColumn(1).getInt(),
            .losses = row.getColumn(2).getInt()};
}

Completion toCompletion(const SQLite::Statement& row) {
    return {.level = row.getColumn("level").getString(),
            .points = row.getColumn("points").getInt64(),
            .stars = row.getColumn("stars").getInt()};
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir) {
    const std::string file = (dataDir / "server.db").string();
    try {
        std::filesystem::create_directories(dataDir);
        db_ = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
        SQLite::Transaction transaction(*db_);
        db_->exec(kSchema);
        transaction.commit();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use " + file + ": " + error.what());
    }
}

Store::~Store() = default;

void Store::savePlayer(const Player& player) {
    write(*db_,
          "INSERT INTO players (id, name) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET name = ?2",
          player.id, player.name);
}

std::optional<Player> Store::player(const std::string& id) const {
    return first(read(*db_, toPlayer, "SELECT id, name FROM players WHERE id = ?", id));
}

std::vector<Player> Store::playersExcept(const std::string& id, int limit) const {
    return read(*db_, toPlayer, "SELECT id, name FROM players WHERE id <> ? ORDER BY rowid LIMIT ?",
                id, limit);
}

bool Store::logIn(const Player& player, const std::string& secretHash,
                  const std::string& tokenHash) {
    return write(*db_,
                 "INSERT INTO players VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE "
                 "SET name = ?2, secret_hash = ?3, token_hash = ?4 "
                 "WHERE secret_hash IS NULL OR secret_hash = ?3",
                 player.id, player.name, secretHash, tokenHash) == 1;
}

void Store::logOut(const std::string& id) {
    write(*db_, "UPDATE players SET token_hash = NULL WHERE id = ?", id);
}

std::optional<Player> Store::playerWithToken(const std::string& tokenHash) const {
    return first(
        read(*db_, toPlayer, "SELECT id, name FROM players WHERE token_hash = ?", tokenHash));
}

void Store::addMatch(const std::string& g1, const std::string& g2, int tema) {
    write(*db_, "INSERT INTO matches (g1, g2, tema) VALUES (?, ?, ?)", g1, g2, tema);
}

void Store::updateMatch(const Match& match) {
    write(*db_, "UPDATE matches SET p1 = ?, p2 = ?, acc = ?, date = ? WHERE id = ?", match.p1,
          match.p2, int{match.acc}, match.date, match.id);
}

std::optional<Match> Store::match(std::int64_t id) const {
    return first(read(*db_, toMatch, "SELECT * FROM matches WHERE id = ?", id));
}

std::vector<Match> Store::matchesOf(const std::string& id) const {
    return read(*db_, toMatch, "SELECT * FROM matches WHERE g1 = ?1 OR g2 = ?1 ORDER BY id", id);
}

Tally Store::tally(const std::string& id, std::int64_t weekStart) const {
    return read(*db_, toTally,
                "SELECT count(*), count(*) FILTER (WHERE lead > 0), "
                "       count(*) FILTER (WHERE lead < 0) "
                "FROM (SELECT iif(g1 = ?1, p1 - p2, p2 - p1) AS lead FROM matches "
                "      WHERE (g1 = ?1 OR g2 = ?1) AND date <> 0 AND date >= ?2 AND date < ?3)",
                id, weekStart, weekStart + kWeekLength)
        .front();
}

void Store::addCompletion(const std::string& id, const Completion& completion) {
    write(*db_,
          "INSERT INTO completions VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player, level) DO UPDATE "
          "SET points = max(points, ?3), stars = max(stars, ?4)",
          id, completion.level, completion.points, completion.stars);
}

std::vector<Completion> Store::completions(const std::string& id,
                                           const std::optional<std::string>& level) const {
    return read(*db_, toCompletion,
                "SELECT * FROM completions WHERE player = ?1 AND (?2 = '' OR level = ?2)", id,
                level.value_or(""));
}

void Store::addVictory(const std::string& id, const Victory& victory) {
    write(*db_, "INSERT INTO victories VALUES (?, ?, ?, ?, nullif(?, -1), ?)", id, victory.action,
          victory.object, victory.points, victory.secondPoints.value_or(-1), victory.time);
}

}  // namespace server
