#include "server/tournament.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "server/clock.hpp"
#include "server/store.hpp"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kThemes = 24;
constexpr int kLanguages = 6;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

Reply done() {
    return {.body = "1"};
}

Reply json(const Json& value) {
    return {.contentType = "application/json", .body = value.dump()};
}

std::string knownPlayer(const Request& request, const std::string& key, const Store& store) {
    const std::string& id = request.id(key);
    if (!store.player(id)) throw Refusal("unknown player");
    return id;
}

Reply registerUser(const Request& request, Store& store, std::int64_t) {
    const Player player{.id = request.id("id"), .name = request.name("name")};
    // This server pushes no notifications, so it checks the push fields and keeps none of them.
    if (request.has("tipo")) request.number("tipo", 1, 2);
    if (request.has("lingua")) request.number("lingua", 1, kLanguages);
    store.savePlayer(player);
    return done();
}

std::vector<Player> askedPlayers(const Request& request, const Store& store) {
    std::vector<Player> players;
    std::set<std::string> seen;
    std::istringstream ids(request.text("ids"));
    for (std::string id; std::getline(ids, id, ',');) {
        if (!seen.insert(id).second) continue;
        if (auto player = store.player(id)) players.push_back(std::move(*player));
    }
    return players;
}

Json weekLeader(const std::vector<Player>& players, const Store& store, std::int64_t week) {
    const Player* leader = nullptr;
    Tally best;
    for (const Player& player : players) {
        const Tally tally = store.tally(player.id, week);
        if (tally.points() == 0) continue;
        // Each game lists the ids in an order of its own, yet all must hear of the same winner.
        if (!leader || std::tuple(tally.points(), tally.wins, leader->id) >
                           std::tuple(best.points(), best.wins, player.id)) {
            leader = &player;
            best = tally;
        }
    }
    Json last = Json::array();
    if (leader) {
        last.push_back(
            {{"id", leader->id}, {"name", leader->name}, {"punti", best.points()}, {"sett", week}});
    }
    return last;
}

Reply getFriends(const Request& request, Store& store, std::int64_t now) {
    const std::vector<Player> players = askedPlayers(request, store);
    const std::int64_t week = weekStart(now);
    Json data = Json::array();
    for (const Player& player : players) {
        const Tally tally = store.tally(player.id, week);
        data.push_back({{"id", player.id},
                        {"name", player.name},
                        {"g", tally.games},
                        {"v", tally.wins},
                        {"p", tally.losses}});
    }
    return json({{"data", data}, {"last", weekLeader(players, store, week - kWeekLength)}});
}

Reply getTime(const Request&, Store&, std::int64_t now) {
    return json({{"data", Json::array({{{"id", now}}})}});
}

Reply getMatches(const Request& request, Store& store, std::int64_t) {
    Json data = Json::array();
    for (const Match& match : store.matchesOf(knownPlayer(request, "id", store))) {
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

Reply challenge(const Request& request, Store& store, std::int64_t) {
    const std::string challenger = knownPlayer(request, "id", store);
    const std::string challenged = knownPlayer(request, "id2", store);
    const auto tema = static_cast<int>(request.number("tema", 1, kThemes));
    if (challenger == challenged) throw Refusal("a player cannot challenge himself");
    store.addMatch(challenger, challenged, tema);
    return done();
}

/// The game counts a match only when its date lies strictly after the week's start.
std::int64_t finishDate(std::int64_t now) {
    return std::max(now - kWeekEpoch, weekStart(now) + 1);
}

Reply syncMatch(const Request& request, Store& store, std::int64_t now) {
    const std::int64_t punti = request.number("punti", 0, kMaxPoints);
    const bool challenged = request.number("post", 1, 2) == 2;
    const bool accepts = request.number("acc", 0, 1) == 1;
    request.number("date", 0, kLargest);  // Devices' clocks differ, so ours dates the match.
    std::optional<Match> match = store.match(request.number("partita", 1, kLargest));
    if (!match) throw Refusal("unknown match");

    std::int64_t& result = challenged ? match->p2 : match->p1;
    if (result == 0) result = punti;
    if (challenged && (accepts || punti > 0)) match->acc = true;
    if (match->date == 0 && match->p1 > 0 && match->p2 > 0) match->date = finishDate(now);
    store.updateMatch(*match);
    return done();
}

struct Endpoint {
    std::string_view name;
    Reply (*answer)(const Request&, Store&, std::int64_t now);
};

constexpr Endpoint kEndpoints[] = {
    {"register_user.php", registerUser}, {"fennimax_get_friends.php", getFriends},
    {"get_time.php", getTime},           {"get_partite.php", getMatches},
    {"sfida_gioc.php", challenge},       {"sincronizza_partita.php", syncMatch},
};

}  // namespace

Reply answerTournament(std::string_view endpoint, const Request& request, Store& store,
                       std::int64_t now) {
    const Endpoint* found = std::ranges::find(kEndpoints, endpoint, &Endpoint::name);
    if (found == std::end(kEndpoints)) throw Refusal("not found", 404);
    if (request.method != "POST") throw Refusal("use POST", 405);
    try {
        return found->answer(request, store, now);
    } catch (const Refusal& refusal) {
        // These endpoints say no in their text, which is all that the game looks at.
        return {.body = std::string("refused: ") + refusal.what()};
    }
}

}  // namespace server
