/*
 * Keeps players, matches, completions and victories in one SQLite file. Each `Store` has its own
 * connection, while `writer_` is a mutex shared between stores, so that threads queue there
 * instead of running into SQLite's busy timeout. Single-statement changes go through `write`, and
 * `changeMatch` holds the same mutex for its read and update. Queries go through `read` without
 * the mutex, and a `to...` function turns each row into a value.
 */
#include "server/store.hpp"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <nlohmann/json.hpp>

#include "server/clock.hpp"
#include "server/request.hpp"

namespace server {
namespace {

/// Only another process, such as a backup, makes a connection wait this long.
constexpr int kBusyTimeoutMs = 2000;

// Run by each new connection, hence IF NOT EXISTS. `secret_hash` and `token_hash` may be NULL for
// a player who was saved but has not logged in, and UNIQUE allows many NULLs. A `date` of 0 keeps
// a match out of the standings.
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

// Each id once, at its first place; then, for this week and the last, games, wins and losses.
constexpr const char* kStandings = R"(
    WITH asked AS (SELECT value AS id, min(key) AS place FROM json_each(?1) GROUP BY value),
    known AS (SELECT place, players.id, name FROM asked JOIN players USING (id)),
    results AS (
        SELECT g1 AS id, p1 - p2 AS lead, date FROM matches
        WHERE g1 IN (SELECT id FROM known) AND date <> 0 AND date >= ?2 AND date < ?4
        UNION ALL
        SELECT g2, p2 - p1, date FROM matches
        WHERE g2 IN (SELECT id FROM known) AND date <> 0 AND date >= ?2 AND date < ?4)
    SELECT known.id, name,
        count(lead) FILTER (WHERE date >= ?3), count(lead) FILTER (WHERE date >= ?3 AND lead > 0),
        count(lead) FILTER (WHERE date >= ?3 AND lead < 0),
        count(lead) FILTER (WHERE date < ?3), count(lead) FILTER (WHERE date < ?3 AND lead > 0),
        count(lead) FILTER (WHERE date < ?3 AND lead < 0)
    FROM known LEFT JOIN results USING (id) GROUP BY place ORDER BY place
)";

// Runs a query and collects its rows. The values are bound from the first placeholder on, in the
// order given. `toRow` has to copy what it needs, because the next step replaces the row.
template <class Row, class... Values>
std::vector<Row> read(SQLite::Database& db, Row (*toRow)(const SQLite::Statement&), const char* sql,
                      const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(toRow(statement));
    return rows;
}

// For queries that match at most one row; no row gives an empty optional.
template <class Row>
std::optional<Row> first(std::vector<Row> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Player toPlayer(const SQLite::Statement& row) {
    return {.id = row.getColumn("id").getString(), .name = row.getColumn("name").getString()};
}

Match toMatch(const SQLite::Statement& row) {
    // Columns are read by name, so SELECT * does not tie this to their order in the table.
    return {.id = row.getColumn("id").getInt64(),
            .g1 = row.getColumn("g1").getString(),
            .g2 = row.getColumn("g2").getString(),
            .p1 = row.getColumn("p1").getInt64(),
            .p2 = row.getColumn("p2").getInt64(),
            .acc = row.getColumn("acc").getInt() != 0,
            .tema = row.getColumn("tema").getInt(),
            .date = row.getColumn("date").getInt64()};
}

Tally tallyAt(const SQLite::Statement& row, int column) {
    return {.games = row.getColumn(column).getInt(),
            .wins = row.getColumn(column + 1).getInt(),
            .losses = row.getColumn(column + 2).getInt()};
}

// Read by position, as the counts have no names in `kStandings`: id and name, then three counts
// for this week from 2, and three for the last from 5. A change to the query's columns must be
// made here too.
Standing toStanding(const SQLite::Statement& row) {
    return {.player = {.id = row.getColumn(0).getString(), .name = row.getColumn(1).getString()},
            .week = tallyAt(row, 2),
            .lastWeek = tallyAt(row, 5)};
}

Completion toCompletion(const SQLite::Statement& row) {
    return {.level = row.getColumn("level").getString(),
            .points = row.getColumn("points").getInt64(),
            .stars = row.getColumn("stars").getInt()};
}

std::unique_ptr<SQLite::Database> open(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    auto db = std::make_unique<SQLite::Database>(
        dataDir / "server.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // Readers never wait for a writer. A commit is in the log file, and so survives the server
    // being killed, before it is confirmed; it reaches the disk itself at the next checkpoint, as a
    // wait for the disk at every commit would allow only a couple of hundred writes a second.
    db->exec("PRAGMA journal_mode = WAL");
    db->exec("PRAGMA synchronous = NORMAL");
    // A checkpoint waits for the disk, so `checkpoint` does it aside rather than some write.
    db->exec("PRAGMA wal_autocheckpoint = 0");
    return db;
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir, std::mutex& writer) : writer_(writer) {
    try {
        db_ = open(dataDir);
        // A store may be opened while others already write, as the one for checkpoints is, so
        // creating the tables takes its turn like any write.
        const std::lock_guard lock(writer_);
        // Rolled back by its destructor if the schema fails before the commit.
        SQLite::Transaction transaction(*db_);
        db_->exec(kSchema);
        transaction.commit();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use " + (dataDir / "server.db").string() + ": " +
                                 error.what());
    }
}

Store::~Store() = default;

void Store::checkpoint() {
    // PASSIVE copies what it can without waiting for readers or writers, and leaves the rest to a
    // later call. That is why `writer_` is not taken here.
    db_->exec("PRAGMA wal_checkpoint(PASSIVE)");
}

// Runs one changing statement under the shared mutex and returns the number of rows it changed.
// The mutex is not recursive, so this must not be called while the thread already holds it.
template <class... Values>
int Store::write(const char* sql, const Values&... values) {
    const std::lock_guard lock(writer_);
    SQLite::Statement statement(*db_, sql);
    SQLite::bind(statement, values...);
    return statement.exec();
}

void Store::savePlayer(const Player& player) {
    // For a known id only the name changes, so its login stays valid.
    write("INSERT INTO players (id, name) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET name = ?2",
          player.id, player.name);
}

std::optional<Player> Store::player(const std::string& id) const {
    return first(read(*db_, toPlayer, "SELECT id, name FROM players WHERE id = ?", id));
}

std::vector<Player> Store::playersExcept(const std::string& id, int limit) const {
    // An update keeps a row's `rowid`, so a new name does not move a player in this order.
    return read(*db_, toPlayer, "SELECT id, name FROM players WHERE id <> ? ORDER BY rowid LIMIT ?",
                id, limit);
}

// Counts each match once for each side: 7 to 5 is a lead of 2 and a win for `g1`, and a lead of -2
// and a loss for `g2`. A draw adds to the games only. Ids go in as a JSON array whose index gives
// the place, so b, a, b yields b and then a. Unknown ids are dropped, while a known player without
// matches gets zeros.
std::vector<Standing> Store::standings(const std::vector<std::string>& ids,
                                       std::int64_t weekStart) const {
    std::vector<std::string> valid;
    for (const std::string& id : ids) {
        // What passes is plain ASCII, so `dump` cannot fail on invalid UTF-8.
        if (isId(id)) valid.push_back(id);
    }
    // The bounds are the start of last week, of this week and of the next; the last is excluded,
    // so a match falls in one week only.
    return read(*db_, toStanding, kStandings, nlohmann::json(valid).dump(), weekStart - kWeekLength,
                weekStart, weekStart + kWeekLength);
}

bool Store::logIn(const Player& player, const std::string& secretHash,
                  const std::string& tokenHash) {
    // A new id is inserted. A known one is updated only if it has no secret yet or the same one;
    // otherwise no row changes and the result is false. The new token hash replaces the old, so an
    // earlier token stops working.
    return write(
               "INSERT INTO players VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE "
               "SET name = ?2, secret_hash = ?3, token_hash = ?4 "
               "WHERE secret_hash IS NULL OR secret_hash = ?3",
               player.id, player.name, secretHash, tokenHash) == 1;
}

void Store::logOut(const std::string& id) {
    // The secret's hash stays, so the same secret can log in again.
    write("UPDATE players SET token_hash = NULL WHERE id = ?", id);
}

std::optional<Player> Store::playerWithToken(const std::string& tokenHash) const {
    // NULL equals nothing in SQL, so players who are logged out are not found.
    return first(
        read(*db_, toPlayer, "SELECT id, name FROM players WHERE token_hash = ?", tokenHash));
}

// Adds nothing while the same challenge is still untouched, with `acc` and both points at 0. The
// direction counts: one from `g2` to `g1` is another match.
void Store::addChallenge(const std::string& g1, const std::string& g2, int tema) {
    // One statement, so that two copies of a challenge that arrive together make one match.
    write(
        "INSERT INTO matches (g1, g2, tema) SELECT ?1, ?2, ?3 WHERE NOT EXISTS ("
        "  SELECT 1 FROM matches WHERE g1 = ?1 AND g2 = ?2 AND tema = ?3 AND acc = 0"
        "  AND p1 = 0 AND p2 = 0)",
        g1, g2, tema);
}

// Lets `change` edit a match with no other write between the read and the update. If it throws,
// the transaction rolls back and the mutex is released. `change` must not call a writing method of
// a store that shares this mutex, as that would wait for itself. An unknown id gives false, and
// `change` is not called.
bool Store::changeMatch(std::int64_t id, const std::function<void(Match&)>& change) {
    const std::lock_guard lock(writer_);
    // IMMEDIATE takes SQLite's write lock before the read, which also keeps out other processes;
    // the mutex covers only this one.
    SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    std::optional<Match> match =
        first(read(*db_, toMatch, "SELECT * FROM matches WHERE id = ?", id));
    if (!match) return false;
    change(*match);
    SQLite::Statement update(*db_,
                             "UPDATE matches SET p1 = ?, p2 = ?, acc = ?, date = ? WHERE id = ?");
    // Only these four fields are saved; a change to another field of the match is dropped.
    SQLite::bind(update, match->p1, match->p2, int{match->acc}, match->date, id);
    update.exec();
    transaction.commit();
    return true;
}

std::optional<Match> Store::match(std::int64_t id) const {
    return first(read(*db_, toMatch, "SELECT * FROM matches WHERE id = ?", id));
}

std::vector<Match> Store::matchesOf(const std::string& id) const {
    // `?1` is used twice but bound once. Ids grow with each insert, so the oldest match comes
    // first.
    return read(*db_, toMatch, "SELECT * FROM matches WHERE g1 = ?1 OR g2 = ?1 ORDER BY id", id);
}

void Store::addCompletion(const std::string& id, const Completion& completion) {
    // Points and stars each keep their own best: 500 points with 2 stars, followed by 400 with 3,
    // leave 500 with 3. In the update a bare column name means the stored value.
    write(
        "INSERT INTO completions VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player, level) DO UPDATE "
        "SET points = max(points, ?3), stars = max(stars, ?4)",
        id, completion.level, completion.points, completion.stars);
}

std::vector<Completion> Store::completions(const std::string& id,
                                           const std::optional<std::string>& level) const {
    // Without a level the filter lets every completion of the player through.
    return read(*db_, toCompletion,
                "SELECT * FROM completions WHERE player = ?1 AND (?2 = '' OR level = ?2)", id,
                level.value_or(""));
}

void Store::addVictory(const std::string& id, const Victory& victory) {
    // -1 stands for missing second points on the way in, and `nullif` stores it as NULL. The table
    // has no key, so a repeated victory adds another row.
    write("INSERT INTO victories VALUES (?, ?, ?, ?, nullif(?, -1), ?)", id, victory.action,
          victory.object, victory.points, victory.secondPoints.value_or(-1), victory.time);
}

}  // namespace server
