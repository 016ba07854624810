/*
 * Answers the social graph's requests as JSON. The route function takes login aside, finds the
 * calling player for everything else, and passes GET to read and POST to post, which choose by
 * path. Fields are read from the request into a value before the store is changed with it.
 * Failures are thrown as Refusal and leave this code uncaught.
 */
#include "server/graph.hpp"

#include <nlohmann/json.hpp>

#include "server/login.hpp"
#include "server/secrets.hpp"
#include "server/store.hpp"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

/// As many as a game takes; it sends all their ids back in one address.
constexpr int kMaxFriends = 1000;
constexpr int kMaxStars = 3;
// The leading slash makes the text before it a whole path segment: the player's id or "me".
constexpr std::string_view kComplete = "/fennimax_kq:complete";

Json success() {
    return {{"success", true}};
}

// The account's id comes from the secret itself, so the client sends no separate user name. The
// store is given the hashes of the secret and the new token; the token as such goes out in the
// reply.
Json logIn(const Request& request, Store& store) {
    const std::string& secret = request.bearer;
    if (!isSecret(secret)) throw Refusal("bad secret");
    const Player player{.id = accountId(secret), .name = request.name("name")};
    const std::string token = randomSecret();
    if (!store.logIn(player, hashOf(secret), hashOf(token))) throw Refusal("wrong secret", 401);
    return {{"access_token", token}};
}

Json profile(const Player& player, const Request& request) {
    // Built on the origin of this very request, so the address is one under which the client
    // already reaches the server.
    const std::string url = request.origin + "/pictures/" + player.id + ".jpg";
    return {{"id", player.id}, {"name", player.name}, {"picture", {{"data", {{"url", url}}}}}};
}

Json friends(const Player& me, const Request& request, const Store& store) {
    Json data = Json::array();
    for (const Player& player : store.playersExcept(me.id, kMaxFriends)) {
        data.push_back(profile(player, request));
    }
    // Where a longer list would go on; the game asks for no more.
    const std::string next =
        request.origin + "/graph/me/friends?offset=" + std::to_string(kMaxFriends);
    return {{"data", data}, {"paging", {{"next", next}}}};
}

// Takes an optional player so that the check for an unknown id stands in one place, whichever way
// the player was found.
Json completions(const std::optional<Player>& player, const Request& request, const Store& store) {
    if (!player) throw Refusal("unknown player", 404);
    // Stays empty when the request has no level, and is passed to the store that way.
    std::optional<std::string> level;
    if (request.has("level")) level = request.id("level");
    Json data = Json::array();
    for (const Completion& completion : store.completions(player->id, level)) {
        data.push_back({{"from", {{"id", player->id}, {"name", player->name}}},
                        {"data",
                         {{"level", {{"id", completion.level}}},
                          {"points", completion.points},
                          {"stars", completion.stars}}}});
    }
    return {{"data", data}};
}

Json read(std::string_view path, const Player& me, const Request& request, const Store& store) {
    if (path == "me") return profile(me, request);
    if (path == "me/friends") return friends(me, request, store);
    // The same player as for "me", but in a list of one.
    if (path == "me/profile") return {{"data", Json::array({profile(me, request)})}};
    if (path.ends_with(kComplete)) {
        // "42/fennimax_kq:complete" gives the id "42".
        const std::string id(path.substr(0, path.size() - kComplete.size()));
        return completions(id == "me" ? me : store.player(id), request, store);
    }
    throw Refusal("not found", 404);
}

// The opponent has to exist before a victory over them is built.
Victory wonChallenge(const Request& request, const Store& store, std::int64_t now) {
    const std::string& opponent = request.id("profile");
    if (!store.player(opponent)) throw Refusal("unknown player");
    return {.action = "won_against",
            .object = opponent,
            .points = request.number("p_i", 0, kMaxPoints),
            .secondPoints = request.number("p_ii", 0, kMaxPoints),
            .time = now};
}

Victory wonTournament(const Request& request, std::int64_t now) {
    return {.action = "win",
            .object = request.id("tournament"),
            .points = request.number("points", 0, kMaxPoints),
            .time = now};
}

Completion completedLevel(const Request& request) {
    // The range of 0 to 3 asked for the stars is what lets the cast to int lose nothing.
    return {.level = request.id("level"),
            .points = request.number("points", 0, kMaxPoints),
            .stars = static_cast<int>(request.number("stars", 0, kMaxStars))};
}

// The branches that change the store share the success reply at the end. The feed branch returns
// its own: player 42 at second 1400000000 gets the id "42_1400000000", so two posts within one
// second get the same one.
Json post(std::string_view path, const Player& me, const Request& request, Store& store,
          std::int64_t now) {
    if (path == "logout") {
        store.logOut(me.id);
    } else if (path == "me/fennimax_kq:complete") {
        store.addCompletion(me.id, completedLevel(request));
    } else if (path == "me/fennimax_kq:won_against") {
        store.addVictory(me.id, wonChallenge(request, store, now));
    } else if (path == "me/fennimax_kq:win") {
        store.addVictory(me.id, wonTournament(request, now));
    } else if (path == "me/feed" || path == "me/photos") {
        // Taken and forgotten: nobody reads the feed of the game's own network.
        return {{"id", me.id + "_" + std::to_string(now)}};
    } else {
        throw Refusal("not found", 404);
    }
    return success();
}

Json route(std::string_view path, const Request& request, Store& store, std::int64_t now) {
    // Has to come before the caller is looked up, since a client that logs in has no token yet.
    // Any other method on "login" goes on below like an ordinary path.
    if (request.method == "POST" && path == "login") return logIn(request, store);
    // Comes before the path and method are judged, so those errors are reported only for a known
    // caller.
    const Player me = caller(request, store);
    if (request.method == "GET") return read(path, me, request, store);
    if (request.method == "POST") return post(path, me, request, store, now);
    throw Refusal("use GET or POST", 405);
}

}  // namespace

// An indent of -1 writes the JSON on one line. With the replace handler, bytes that are not UTF-8
// become replacement characters, where the default handler would throw.
Reply answerGraph(std::string_view path, const Request& request, Store& store, std::int64_t now) {
    // The origin is the client's own text and need not be UTF-8.
    return {
        .contentType = "application/json",
        .body =
            route(path, request, store, now).dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace server
