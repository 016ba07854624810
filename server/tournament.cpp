/*
 * Answers the game's requests by looking the endpoint's name up in a table and running the handler
 * found there with the request, the store and the current Unix time. Handlers first establish who
 * is asking from the login that the request bears, then check the fields, and only then write, so
 * a refused request stores nothing. They keep no state between calls: all of it lies in the store,
 * where challenges are added, each side's result is filled in, and finished matches are tallied by
 * week. A handler refuses by throwing, and that becomes a reply in plain text.
 */
#include "server/tournament.hpp"

#include <algorithm>
#include <limits>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "server/clock.hpp"
#include "server/login.hpp"
#include "server/store.hpp"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kThemes = 24;
constexpr int kLanguages = 6;
// The upper bound for numbers of which only the lower end matters here.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// The answer of the handlers that only store something.
Reply done() {
    return {.body = "1"};
}

// Json is the ordered variant, so keys go out in the order in which the handlers list them.
Reply json(const Json& value) {
    return {.contentType = "application/json", .body = value.dump()};
}

// Gives the id back only if the store has that player, so that no challenge is stored against an
// id nobody registered.
std::string knownPlayer(const Request& request, const std::string& key, const Store& store) {
    const std::string& id = request.id(key);
    if (!store.player(id)) throw Refusal("unknown player");
    return id;
}

/// The player whom the request names as `key`, who must be the one whose login it bears.
Player sender(const Request& request, const std::string& key, const Store& store) {
    Player me = caller(request, store);
    if (request.id(key) != me.id) throw Refusal("not your login");
    return me;
}

// The id comes from the login and only the name from the request, so a player can rename nobody
// but himself. A push field out of range refuses the request before anything is saved.
Reply registerUser(const Request& request, Store& store, std::int64_t) {
    const Player player{.id = sender(request, "id", store).id, .name = request.name("name")};
    // This server pushes no notifications, so it checks the push fields and keeps none of them.
    if (request.has("tipo")) request.number("tipo", 1, 2);
    if (request.has("lingua")) request.number("lingua", 1, kLanguages);
    store.savePlayer(player);
    return done();
}

// Splits the list at its commas: "7,8" gives two ids, a comma at the very end adds none, and an
// empty text gives no ids and is refused.
std::vector<std::string> askedIds(const Request& request, const Store& store) {
    std::vector<std::string> ids;
    std::istringstream list(request.text("ids"));
    for (std::string id; std::getline(list, id, ',');) ids.push_back(std::move(id));
    // The game puts its own player last.
    if (ids.empty() || ids.back() != caller(request, store).id) throw Refusal("not your login");
    return ids;
}

// Gives an array of one entry, or an empty one when nobody earned a point in the week before.
// `week` is only the label that the entry carries.
Json weekLeader(const std::vector<Standing>& standings, std::int64_t week) {
    const Standing* leader = nullptr;
    for (const Standing& standing : standings) {
        const Tally& tally = standing.lastWeek;
        // A player who lost every match, or played none, cannot lead, even when nobody else has
        // points.
        if (tally.points() == 0) continue;
        // Each game lists the ids in an order of its own, yet all must hear of the same winner.
        if (!leader ||
            std::tuple(tally.points(), tally.wins, leader->player.id) >
                std::tuple(leader->lastWeek.points(), leader->lastWeek.wins, standing.player.id)) {
            // Points decide, then wins: one win and three draws both make 3 points, and the win
            // leads. The ids stand crosswise in the two tuples, so on a full tie the smaller id
            // takes the lead, whatever the order of the list.
            leader = &standing;
        }
    }
    Json last = Json::array();
    if (leader) {
        last.push_back({{"id", leader->player.id},
                        {"name", leader->player.name},
                        {"punti", leader->lastWeek.points()},
                        {"sett", week}});
    }
    return last;
}

Reply getFriends(const Request& request, Store& store, std::int64_t now) {
    const std::int64_t week = weekStart(now);
    const std::vector<Standing> standings = store.standings(askedIds(request, store), week);
    Json data = Json::array();
    for (const Standing& standing : standings) {
        data.push_back({{"id", standing.player.id},
                        {"name", standing.player.name},
                        {"g", standing.week.games},
                        {"v", standing.week.wins},
                        {"p", standing.week.losses}});
    }
    // The leader is taken from the earlier week's tallies, so his entry bears the start of that
    // week, not of the current one.
    return json({{"data", data}, {"last", weekLeader(standings, week - kWeekLength)}});
}

Reply getTime(const Request&, Store&, std::int64_t now) {
    // `Json::array` keeps the outer list an array, while the braces within it make one object that
    // holds the time under "id".
    return json({{"data", Json::array({{{"id", now}}})}});
}

Reply getMatches(const Request& request, Store& store, std::int64_t) {
    Json data = Json::array();
    for (const Match& match : store.matchesOf(sender(request, "id", store).id)) {
        data.push_back({{"id", match.id},
                        {"g1", match.g1},
                        {"g2", match.g2},
                        {"p1", match.p1},
                        {"p2", match.p2},
                        {"acc", int{match.acc}},
                        {"tema", match.tema},
                        {"date", match.date}});
    }
    return json({{"data", data}});
}

// The challenger must prove his login, while the challenged need only be known.
Reply challenge(const Request& request, Store& store, std::int64_t) {
    const std::string challenger = sender(request, "id", store).id;
    const std::string challenged = knownPlayer(request, "id2", store);
    const auto tema = static_cast<int>(request.number("tema", 1, kThemes));
    if (challenger == challenged) throw Refusal("a player cannot challenge himself");
    // A copy of an open challenge is the game asking again after losing the answer.
    store.addChallenge(challenger, challenged, tema);
    return done();
}

/// The game counts a match only when its date lies strictly after the week's start.
std::int64_t finishDate(std::int64_t now) {
    // At the very second a week begins, both terms start out equal and the added 1 moves the date
    // inside the week; at any later second the first term is at least as large.
    return std::max(now - kWeekEpoch, weekStart(now) + 1);
}

// Records one side's result, its acceptance, or both. "post" tells the side: 1 is g1, 2 is g2.
Reply syncMatch(const Request& request, Store& store, std::int64_t now) {
    const std::int64_t punti = request.number("punti", 0, kMaxPoints);
    const bool challenged = request.number("post", 1, 2) == 2;
    const bool accepts = request.number("acc", 0, 1) == 1;
    request.number("date", 0, kLargest);  // Devices' clocks differ, so ours dates the match.
    const std::int64_t id = request.number("partita", 1, kLargest);
    const Player me = caller(request, store);

    // The checks and changes run inside the store's transaction, so the two sides cannot overwrite
    // each other's result, and a refusal thrown here leaves the match as it was.
    const bool known = store.changeMatch(id, [&](Match& match) {
        if ((challenged ? match.g2 : match.g1) != me.id) throw Refusal("not your side");
        std::int64_t& result = challenged ? match.p2 : match.p1;
        // The first result above 0 stays: after an 8, a repeated 8 or a later 12 changes nothing.
        // A 0 means not played yet and leaves the side open.
        if (result == 0) result = punti;
        // Playing counts as accepting, and nothing here takes an acceptance back.
        if (challenged && (accepts || punti > 0)) match.acc = true;
        // Dated once, by whichever result comes second: with p1 at 8 and p2 at 0 the date stays 0,
        // and when p2 becomes 5 it is set. Later repeats keep it, so the match stays in its week.
        if (match.date == 0 && match.p1 > 0 && match.p2 > 0) match.date = finishDate(now);
    });
    if (!known) throw Refusal("unknown match");
    return done();
}

struct Endpoint {
    std::string_view name;
    Reply (*answer)(const Request&, Store&, std::int64_t now);
};

// All handlers share one signature, which is why some leave parameters unnamed. Names are compared
// whole, with their ending.
constexpr Endpoint kEndpoints[] = {
    {"register_user.php", registerUser}, {"fennimax_get_friends.php", getFriends},
    {"get_time.php", getTime},           {"get_partite.php", getMatches},
    {"sfida_gioc.php", challenge},       {"sincronizza_partita.php", syncMatch},
};

}  // namespace

Reply answerTournament(std::string_view endpoint, const Request& request, Store& store,
                       std::int64_t now) {
    const Endpoint* found = std::ranges::find(kEndpoints, endpoint, &Endpoint::name);
    // Thrown outside the `try`, so this refusal and the next reach the caller with their status
    // codes instead of becoming text.
    if (found == std::end(kEndpoints)) throw Refusal("not found", 404);
    if (request.method != "POST") throw Refusal("use POST", 405);
    // Only a `Refusal` is turned into text; other exceptions, such as that of a failed write, pass
    // through to the caller.
    try {
        return found->answer(request, store, now);
    } catch (const Refusal& refusal) {
        // These endpoints say no in their text, which is all that the game looks at.
        return {.body = std::string("refused: ") + refusal.what()};
    }
}

}  // namespace server
