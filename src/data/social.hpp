#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace data {

/// Tournament weeks are counted from this Monday, 00:00 UTC, in Unix seconds.
inline constexpr std::int64_t kWeekEpoch = 1375660800;
inline constexpr std::int64_t kWeekSeconds = 604800;
/// Golden balls for last week's winner.
inline constexpr int kWeeklyPrize = 3000;

/// The player's own social profile.
struct Me {
    std::string id;
    std::string name;
    std::optional<std::string> foto;  ///< The picture's address, once it has been downloaded.
    bool reg = false;
};

/// Games, wins and losses.
struct Tally {
    int g = 0;
    int v = 0;
    int p = 0;

    bool operator==(const Tally&) const = default;
};

/// A friend, or the player among his friends.
struct User {
    std::string id;
    std::string name;
    std::optional<std::string> foto;  ///< The picture's address, once it has been downloaded.
    int g = 0;                        ///< Games.
    int v = 0;                        ///< Wins.
    int n = 0;                        ///< Draws.
    int p = 0;                        ///< Losses.
    int punti = 0;                    ///< Three for a win, one for a draw.

    bool operator==(const User&) const = default;
};

/// A player as the game server reports him.
struct FriendReport {
    std::string id;
    std::string name;
    int g = 0;
    int v = 0;
    int p = 0;
};

/// The winner of a past week.
struct LastWin {
    std::string id_f;
    std::string name;
    int punti = 0;
    double date = 0;     ///< The server's stamp of that week.
    bool prize = false;  ///< The prize has been collected.

    bool operator==(const LastWin&) const = default;
};

/// A side of a match: the challenger `g1` or the challenged `g2`. The server uses these numbers.
enum class Side { First = 1, Second = 2 };

/// A challenge match.
struct Partita {
    std::int64_t id = 0;
    std::string g1;
    std::string g2;
    int p1 = 0;  ///< The side's score plus 1; 0 until it has played.
    int p2 = 0;
    bool acc = false;  ///< The challenge has been accepted.
    int tema = 0;
    std::int64_t date = 0;  ///< Seconds from the week epoch; 0 while unfinished.
    bool caricato = false;  ///< The server has everything that the player did in it.

    /// `p1` or `p2`.
    int points(Side side) const { return side == Side::First ? p1 : p2; }
    bool operator==(const Partita&) const = default;
};

/// The player's part of a match, as it is sent to the server.
struct MatchUpload {
    std::int64_t partita = 0;
    int punti = 0;  ///< As stored: the score plus 1, or 0 for a bare acceptance.
    Side post = Side::First;
    bool acc = false;
};

/// The start of the week that holds a Unix time, in seconds from the week epoch.
std::int64_t weekStart(std::int64_t time);

/// Seconds from a Unix time to the next week: 1 to `kWeekSeconds`.
std::int64_t secondsLeftInWeek(std::int64_t time);

/// Nothing for someone who takes no part in the match.
std::optional<Side> sideOf(const Partita& partita, std::string_view player);

/// Both sides have played, and this player scored more.
bool hasWon(const Partita& partita, std::string_view player);

/// A challenge that the player has received and not yet accepted.
bool isRequestTo(const Partita& partita, std::string_view player);

/// The number on the badges: requests received, and accepted matches still to be played.
int challengeBadge(std::span<const Partita> partite, std::string_view player);

/// The player's matches dated after `start`, in seconds from the week epoch.
Tally tallySince(std::span<const Partita> partite, std::string_view player, std::int64_t start);

/// What the server must hear from this player about the match.
MatchUpload uploadOf(const Partita& partita, std::string_view player);

}  // namespace data
