/*
 * Turns each call into an HTTP POST whose arguments travel in the URL's query, and hands the
 * outcome to the caller as an Answer. The public methods encode their values and name an endpoint;
 * post adds the address, the folder and the login token, and toAnswer reduces the reply. The token
 * is read when a request is sent, so setLogin affects later requests only.
 */
#include "online/game_server.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "engine/url.hpp"

namespace online {
namespace {

using engine::percentEncode;
using std::to_string;

// Spaces turn into three hyphens before the encoding, so "Ann Lee" is encoded as "Ann---Lee".
std::string registrationValue(std::string_view text) {
    std::string hyphenated;
    for (const char c : text) hyphenated += c == ' ' ? std::string("---") : std::string(1, c);
    return percentEncode(hyphenated);
}

// Integer division lets statuses 200 to 299 through. A 404 gives an Answer that arrived with empty
// text, and no reply at all gives one that did not arrive.
Answer toAnswer(const std::optional<engine::HttpReply>& reply) {
    if (!reply) return {};
    return {.arrived = true, .text = reply->status / 100 == 2 ? reply->body : ""};
}

}  // namespace

void GameServer::registerUser(const std::string& id, const std::string& name,
                              const std::optional<PushRegistration>& push, data::Language language,
                              OnAnswer onAnswer) {
    engine::Parameters query{{"id", registrationValue(id)}, {"name", registrationValue(name)}};
    // The language goes along only with a push registration; without one the query holds just the
    // id and the name.
    if (push) {
        query.insert(query.end(), {{"device", registrationValue(push->device)},
                                   {"token", registrationValue(push->token)},
                                   {"tipo", to_string(push->t_device)},
                                   {"lingua", to_string(static_cast<int>(language))}});
    }
    post("register_user.php", query, std::move(onAnswer));
}

namespace {

// Each id is encoded by itself, so the commas between them stay plain separators: 12 and 34 give
// "12,34", and no ids give an empty string.
std::string idList(const std::vector<std::string>& ids) {
    std::string list;
    for (const std::string& id : ids) list += (list.empty() ? "" : ",") + percentEncode(id);
    return list;
}

}  // namespace

void GameServer::getFriends(const std::vector<std::string>& ids, OnAnswer onAnswer) {
    post("fennimax_get_friends.php", {{"ids", idList(ids)}}, std::move(onAnswer));
}

void GameServer::getOlderFriends(const std::vector<std::string>& ids, OnAnswer onAnswer) {
    post("fennimax_get_friends.php", {{"ids", idList(ids)}}, std::move(onAnswer), "/");
}

void GameServer::getTime(OnAnswer onAnswer) {
    post("get_time.php", {}, std::move(onAnswer));
}

void GameServer::getMatches(const std::string& me, OnAnswer onAnswer) {
    post("get_partite.php", {{"id", percentEncode(me)}}, std::move(onAnswer));
}

void GameServer::challenge(const std::string& me, const std::string& friendId, int tema,
                           OnAnswer onAnswer) {
    post("sfida_gioc.php",
         {{"id", percentEncode(me)}, {"id2", percentEncode(friendId)}, {"tema", to_string(tema)}},
         std::move(onAnswer));
}

// The date is the device's clock at the moment of this call, counted from data::kWeekEpoch, so a
// repeated upload carries a later one.
void GameServer::uploadMatch(const data::MatchUpload& result, OnAnswer onAnswer) {
    post("sincronizza_partita.php",
         {{"partita", to_string(result.partita)},
          {"punti", to_string(result.punti)},
          {"post", to_string(static_cast<int>(result.post))},
          {"date", to_string(runtime_.device().unixTime() - data::kWeekEpoch)},
          {"acc", result.acc ? "1" : "0"}},
         std::move(onAnswer));
}

void GameServer::post(std::string_view endpoint, const engine::Parameters& query, OnAnswer onAnswer,
                      std::string_view folder) {
    std::string url =
        fmt::format("{}{}{}", runtime_.socialNetwork().serverAddress(), folder, endpoint);
    for (const auto& [key, value] : query) engine::addToQuery(url, key, value);
    std::vector<std::string> headers;
    // While logged out the header is left off entirely instead of bearing an empty token.
    if (!token_.empty()) headers.push_back("Authorization: Bearer " + token_);
    // onAnswer is called without a test, whether or not a reply came, so callers must pass a
    // function that is not empty.
    runtime_.http().request(
        lifetime_,
        {.method = engine::HttpMethod::Post, .url = std::move(url), .headers = std::move(headers)},
        [onAnswer = std::move(onAnswer)](const auto& reply) { onAnswer(toAnswer(reply)); });
}

}  // namespace online
