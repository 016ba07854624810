#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

/// The server's database. Every write is one statement, committed when the call returns; a write
/// that fails throws. Not for several threads at once.
class Store {
public:
    explicit Store(const std::filesystem::path& dataDir);
    ~Store();

    /// Adds the player, or renames one who is known.
    void savePlayer(const Player& player);
    std::optional<Player> player(const std::string& id) const;
    /// At most `limit` other players, longest known first.
    std::vector<Player> playersExcept(const std::string& id, int limit) const;

    /// Gives the account a new token; false when its id belongs to another secret.
    bool logIn(const Player& player, const std::string& secretHash, const std::string& tokenHash);
    void logOut(const std::string& id);
    std::optional<Player> playerWithToken(const std::string& tokenHash) const;

    void addMatch(const std::string& g1, const std::string& g2, int tema);
    void updateMatch(const Match& match);
    std::optional<Match> match(std::int64_t id) const;
    std::vector<Match> matchesOf(const std::string& id) const;
    Tally tally(const std::string& id, std::int64_t weekStart) const;

    void addCompletion(const std::string& id, const Completion& completion);
    /// The player's results on `level`, or on every level.
    std::vector<Completion> completions(const std::string& id,
                                        const std::optional<std::string>& level) const;
    void addVictory(const std::string& id, const Victory& victory);

private:
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace server
