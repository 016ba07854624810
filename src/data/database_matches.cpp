/*
 * Keeps the matches in the partite table and reconciles local play with the server's reports.
 * acceptMatch and storeMatchResult set caricato to 0, and markUploaded sets it back to 1 once the
 * upload agrees with the row. In between, updateMatch, called by mergeMatches, keeps the player's
 * own stored values over the reported ones.
 */
#include <fmt/core.h>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

Partita readMatch(Row row) {
    return {.id = row.count("id"),
            .g1 = row.text("g1"),
            .g2 = row.text("g2"),
            .p1 = row.number("p1"),
            .p2 = row.number("p2"),
            .acc = row.nonZero("acc"),
            .tema = row.number("tema"),
            .date = row.count("date"),
            .caricato = row.nonZero("caricato")};
}

const char* pointsColumn(Side side) {
    return side == Side::First ? "p1" : "p2";
}

// The values are positional, so their order must follow the columns of partite. The closing 1 goes
// to caricato: a match reported by the server has nothing to upload.
void insertMatch(Connection& sql, const Partita& match) {
    sql.run("INSERT INTO partite VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)", match.id, match.g1, match.g2,
            match.p1, match.p2, match.acc, match.tema, match.date);
}

/// The server's news, but for the player's points and acceptance while it has not heard of them.
void updateMatch(Connection& sql, const Partita& stored, Partita news, std::string_view player) {
    if (!stored.caricato && stored.g1 == player) {
        news.p1 = stored.p1;
    } else if (!stored.caricato) {
        news.p2 = stored.p2;
        news.acc = stored.acc;
    }
    // A poll can be overtaken by an upload. Taking it at its word would offer the match again.
    if (news.p1 == 0) news.p1 = stored.p1;
    if (news.p2 == 0) news.p2 = stored.p2;
    if (!news.acc) news.acc = stored.acc;
    if (news.date == 0) news.date = stored.date;
    sql.run("UPDATE partite SET p1 = ?, p2 = ?, acc = ?, date = ? WHERE id = ?", news.p1, news.p2,
            news.acc, news.date, stored.id);
}

}  // namespace

std::vector<Partita> Database::get_partite() const {
    return sql_->all(readMatch, "SELECT * FROM partite ORDER BY id");
}

std::optional<Partita> Database::get_partita(std::int64_t id) const {
    return sql_->first(readMatch, "SELECT * FROM partite WHERE id = ?", id);
}

Tally Database::get_me_punti(std::int64_t start) const {
    return tallySince(get_partite(), get_me().value_or(Me{}).id, start);
}

std::optional<std::vector<Partita>> Database::mergeMatches(std::span<const Partita> reported) {
    std::vector<Partita> won;
    const bool merged = sql_->write([&] {
        const std::string player = get_me().value_or(Me{}).id;
        for (const Partita& news : reported) {
            const auto stored = get_partita(news.id);
            if (!stored) {
                insertMatch(*sql_, news);
                continue;
            }
            updateMatch(*sql_, *stored, news, player);
            // stored was read before the update, so this compares with the old points. With p1
            // stored as 0 and reported as 3, the match may be listed as won; once 3 is stored, the
            // same report no longer lists it.
            const bool newPoints = news.p1 > stored->p1 || news.p2 > stored->p2;
            if (newPoints && hasWon(news, player)) won.push_back(news);
        }
    });
    // nullopt tells a failed write from a merge that brought no new wins, which gives an empty
    // list.
    if (!merged) return std::nullopt;
    return won;
}

bool Database::acceptMatch(std::int64_t id) {
    return sql_->update("UPDATE partite SET acc = 1, caricato = 0 WHERE id = ?", id);
}

bool Database::storeMatchResult(std::int64_t id, Side side, int score) {
    // A column name cannot be bound as a parameter, so it is formatted in. A score of 0 is stored
    // as 1, because updateMatch takes 0 points as not yet known.
    return sql_->update(
        fmt::format("UPDATE partite SET {} = ?, caricato = 0 WHERE id = ?", pointsColumn(side)),
        score + 1, id);
}

WriteResult Database::markUploaded(const MatchUpload& sent) {
    return sql_->writeIf([&] {
        const auto stored = get_partita(sent.partita);
        // The row may have changed since the upload was put together: if 4 was sent and 6 is
        // stored now, caricato stays 0.
        if (!stored || stored->points(sent.post) != sent.punti) return false;
        if (stored->acc && !sent.acc) return false;
        return sql_->run("UPDATE partite SET caricato = 1 WHERE id = ?", sent.partita);
    });
}

}  // namespace data
