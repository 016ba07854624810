#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

struct Player {
    std::string id;
    std::string name;
};

struct Match {
    std::int64_t id = 0;
    std::string g1;  ///< The challenger.
    std::string g2;
    std::int64_t p1 = 0;  ///< Points plus 1; 0 until that side has played.
    std::int64_t p2 = 0;
    bool acc = false;
    int tema = 0;
    std::int64_t date = 0;  ///< Seconds from the week epoch; 0 until both have played.
};

/// A player's finished matches of one week.
struct Tally {
    int games = 0;
    int wins = 0;
    int losses = 0;

    int points() const { return 3 * wins + (games - wins - losses); }
};

/// A player with his finished matches of one week and of the week before.
struct Standing {
    Player player;
    Tally week;
    Tally lastWeek;
};

/// A player's best points and best stars on one level.
struct Completion {
    std::string level;
    std::int64_t points = 0;
    int stars = 0;
};

/// A won challenge or tournament that a player has published.
struct Victory {
    std::string action;
    std::string object;  ///< The beaten player, or the tournament.
    std::int64_t points = 0;
    std::optional<std::int64_t> secondPoints;
    std::int64_t time = 0;
};

/// One connection to the server's database, for one thread at a time. Several of them share a
/// database: reads run side by side, while writes take `writer` and are each one short
/// transaction, committed to disk when the call returns; a write that fails throws and changes
/// nothing.
class Store {
public:
    /// Creates the tables when they are missing.
    Store(const std::filesystem::path& dataDir, std::mutex& writer);
    ~Store();

    /// Copies the log's writes into the database file, waiting for the disk but not for writers.
    void checkpoint();

    /// Adds the player, or renames one who is known.
    void savePlayer(const Player& player);
    std::optional<Player> player(const std::string& id) const;
    /// At most `limit` other players, longest known first.
    std::vector<Player> playersExcept(const std::string& id, int limit) const;
    /// The known players among `ids`, each once, in the order of first mention, with the weeks
    /// that start at `weekStart` and a week earlier.
    std::vector<Standing> standings(const std::vector<std::string>& ids,
                                    std::int64_t weekStart) const;

    /// Gives the account a new token; false when its id belongs to another secret.
    bool logIn(const Player& player, const std::string& secretHash, const std::string& tokenHash);
    void logOut(const std::string& id);
    std::optional<Player> playerWithToken(const std::string& tokenHash) const;

    /// A new challenge, unless the same one is open still: not accepted and not played.
    void addChallenge(const std::string& g1, const std::string& g2, int tema);
    /// Reads the match, lets `change` alter it and stores the result, all in one transaction;
    /// `change` may throw to leave it as it was. False when there is no such match.
    bool changeMatch(std::int64_t id, const std::function<void(Match&)>& change);
    std::optional<Match> match(std::int64_t id) const;
    std::vector<Match> matchesOf(const std::string& id) const;

    void addCompletion(const std::string& id, const Completion& completion);
    /// The player's results on `level`, or on every level.
    std::vector<Completion> completions(const std::string& id,
                                        const std::optional<std::string>& level) const;
    void addVictory(const std::string& id, const Victory& victory);

private:
    template <class... Values>
    int write(const char* sql, const Values&... values);

    std::unique_ptr<SQLite::Database> db_;
    std::mutex& writer_;
};

}  // namespace server
