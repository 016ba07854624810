/*
 * Keeps the player's profile, the figures of his friends and the weekly winners. The rows of
 * `amici` can include the player himself, and the reader made by `userReader` then lays his
 * profile picture, and on request his week's matches, over what the row holds. The weekly prize
 * joins the two sides: it compares the latest winner with the profile and pays into the ledger.
 */
#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

/// The column holds 0 until the picture has been downloaded.
std::optional<std::string> readPhoto(Row row) {
    std::string address = row.text("foto");
    if (address.empty() || address == "0") return std::nullopt;
    return address;
}

Me readMe(Row row) {
    return {row.text("id_face"), row.text("nome"), readPhoto(row), row.flag("reg")};
}

// Draws are the matches neither won nor lost, a win is worth 3 points and a draw 1. With `g` 10,
// `v` 6 and `p` 3 there is 1 draw, and 3 * 6 + 1 gives 19 points.
void setTally(User& user, const Tally& tally) {
    // The server's figures can be anything, so the sums must not overflow.
    const std::int64_t draws = std::int64_t{tally.g} - tally.v - tally.p;
    user.g = tally.g;
    user.v = tally.v;
    user.p = tally.p;
    user.n = static_cast<int>(draws);
    user.punti = static_cast<int>(3 * std::int64_t{tally.v} + draws);
}

/// Reads rows of `amici`. The player's own takes his profile's picture and, given a time, his week.
auto userReader(const Database& db, std::optional<std::int64_t> time) {
    // The profile is read once, when the reader is made, and not again for every row. The reader
    // refers to the database, so it must not outlive it.
    return [&db, time, me = db.get_me()](Row row) {
        User user{.id = row.text("id"), .name = row.text("name"), .foto = readPhoto(row)};
        setTally(user, {row.number("g"), row.number("v"), row.number("p")});
        if (me && user.id == me->id) {
            user.foto = me->foto;
            // Replaces the stored figures set above; the two are not added up.
            if (time) setTally(user, db.get_me_punti(weekStart(*time)));
        }
        return user;
    };
}

LastWin readWinner(Row row) {
    return {row.text("id_f"), row.text("nome"), row.number("punti"), row.real("date"),
            row.nonZero("prize")};
}

}  // namespace

std::optional<Me> Database::get_me() const {
    return sql_->first(readMe, "SELECT * FROM mio_profilo ORDER BY id");
}

bool Database::storeLogin(const std::string& id, const std::string& name) {
    return sql_->write([&] {
        sql_->run("UPDATE face_login SET done = 1 WHERE id = 1");
        // With a row 1 already there the insert does nothing, so a later login under another id
        // changes only the flag above. The '0' is what `readPhoto` takes for no picture.
        sql_->run("INSERT INTO mio_profilo VALUES (1, ?, ?, '0', 1) ON CONFLICT (id) DO NOTHING",
                  id, name);
    });
}

bool Database::storeLogout() {
    return sql_->update("UPDATE face_login SET done = 0 WHERE id = 1");
}

bool Database::setProfilePhoto(const std::string& address) {
    return sql_->update("UPDATE mio_profilo SET foto = ? WHERE id = 1", address);
}

std::vector<User> Database::get_users(std::optional<std::int64_t> time) const {
    return sql_->all(userReader(*this, time), "SELECT * FROM amici ORDER BY rowid");
}

std::optional<User> Database::get_user(const std::string& id,
                                       std::optional<std::int64_t> time) const {
    return sql_->first(userReader(*this, time), "SELECT * FROM amici WHERE id = ?", id);
}

bool Database::storeFriends(std::span<const FriendReport> friends,
                            const std::optional<LastWin>& winner) {
    return sql_->write([&] {
        for (const FriendReport& user : friends) {
            // For a known id only the three figures are replaced; the stored name and picture
            // stay, so a downloaded picture survives each update. If an id comes twice in the
            // list, the later figures win.
            sql_->run(
                "INSERT INTO amici VALUES (?, ?, 0, ?, ?, ?)"
                " ON CONFLICT (id) DO UPDATE SET g = excluded.g, v = excluded.v, p = excluded.p",
                user.id, user.name, user.g, user.v, user.p);
        }
        if (winner && winner->punti > 0) {
            // The date identifies the week, so reporting the same winner again adds nothing. `?4`
            // is used twice but bound once. The closing 0 marks the prize as not collected.
            sql_->run(
                "INSERT INTO last_win SELECT NULL, ?1, ?2, ?3, ?4, 0"
                " WHERE NOT EXISTS (SELECT 1 FROM last_win WHERE date = ?4)",
                winner->id_f, winner->name, winner->punti, winner->date);
        }
    });
}

bool Database::setFriendPhoto(const std::string& id, const std::string& address) {
    return sql_->update("UPDATE amici SET foto = ? WHERE id = ?", address, id);
}

std::vector<LastWin> Database::get_last_win() const {
    return sql_->all(readWinner, "SELECT * FROM last_win ORDER BY rowid");
}

WriteResult Database::collectWeeklyPrize() {
    return sql_->writeIf([&] {
        const auto me = get_me();
        const auto winners = get_last_win();
        if (!me || winners.empty()) return false;
        // The last element is the latest winner because `get_last_win` sorts by `rowid`; the test
        // for an empty list must come first.
        if (winners.back().id_f != me->id || winners.back().prize) return false;
        credit(kWeeklyPrize);
        // Flags every stored week, not just the latest. It shares a transaction with the credit,
        // so the prize cannot be paid without being marked as collected.
        sql_->run("UPDATE last_win SET prize = 1");
        return true;
    });
}

}  // namespace data
