/*
 * Turns the JSON text of replies into typed values. A public reader passes `read` a function that
 * builds its result from the parsed root, and the small helpers below it fetch and check single
 * values. They throw at the first bad one, which abandons the whole reply, and `read` turns that
 * into an empty result. Converters return nothing instead when just their own entry should be
 * dropped.
 */
#include "online/replies.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/url.hpp"
#include "online/documents.hpp"

namespace online {
namespace {

using nlohmann::json;

// 2 << 20 is 2,097,152 bytes, or 2 MiB, checked before any parsing is done.
constexpr std::size_t kMaxReplyBytes = 2 << 20;
/// Every player becomes a stored row, a download and a card in the hub.
constexpr std::size_t kMaxPlayers = 1000;
// Counted in bytes, so a name in a script with three-byte UTF-8 characters may have 85 of them.
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxTextBytes = 2048;
/// Small enough that no sum of points or games overflows.
constexpr int kMaxCount = 100'000'000;
constexpr int kMaxStars = 3;
constexpr std::int64_t kMaxSeconds = 1'000'000'000'000;
// The largest value here that `number` can check exactly: it goes through a double, which holds
// whole numbers without gaps up to 2^53.
constexpr std::int64_t kMaxMatchId = (std::int64_t{1} << 53) - 1;

// Thrown for valid JSON whose values break a rule. It has to stay inside `read`, which catches it
// beside the library's own exceptions.
struct Malformed {};

// Values are only ever referred to: copying a deeply nested one would overflow the stack.

const json& list(const json& object, const char* key) {
    // `at` throws when the key is missing or `object` is not an object, so the helpers need no
    // test for either.
    const json& value = object.at(key);
    if (!value.is_array()) throw Malformed{};
    return value;
}

// The result refers into the parsed document and must be copied before that goes away.
const std::string& text(const json& object, const char* key, std::size_t max = kMaxTextBytes) {
    const auto& value = object.at(key).get_ref<const std::string&>();
    // Taking an unsigned char matters: as a negative char, a byte of a UTF-8 sequence would
    // compare below the space and be rejected.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (value.size() > max || std::ranges::any_of(value, isControl)) throw Malformed{};
    return value;
}

const std::string& name(const json& object) {
    return text(object, "name", kMaxNameBytes);
}

/// A whole number from 0 to `max`.
template <class Whole>
Whole number(const json& object, const char* key, Whole max) {
    const json& value = object.at(key);
    if (!value.is_number()) throw Malformed{};
    const auto real = value.get<double>();
    // Checked before the cast, since converting a double that does not fit the target type is
    // undefined. 3 and 3.0 pass, while 3.5 and -1 do not.
    if (real < 0 || real > static_cast<double>(max) || real != std::floor(real)) throw Malformed{};
    return static_cast<Whole>(real);
}

// False means a string that is not safe. An id that is missing or not a string throws, and so
// fails the whole reply.
bool hasSafeId(const json& object, const char* key = "id") {
    return isSafeId(object.at(key).get_ref<const std::string&>());
}

std::optional<Profile> toProfile(const json& entry) {
    if (!hasSafeId(entry)) return std::nullopt;
    Profile profile{.id = text(entry, "id"), .name = name(entry)};
    // A profile may come without a picture, but one that is present needs its `data` and `url`. An
    // address of another kind just leaves the picture out.
    if (entry.contains("picture")) {
        const std::string& url = text(entry.at("picture").at("data"), "url");
        if (engine::isWebAddress(url)) profile.picture = url;
    }
    return profile;
}

std::optional<LevelAction> toLevelAction(const json& entry) {
    const json& from = entry.at("from");
    const json& result = entry.at("data");
    if (!hasSafeId(from)) return std::nullopt;
    return LevelAction{.id = text(from, "id"),
                       .name = name(from),
                       .level = text(result.at("level"), "id"),
                       .points = number(result, "points", kMaxCount),
                       .stars = number(result, "stars", kMaxStars)};
}

std::optional<data::FriendReport> toReport(const json& entry) {
    if (!hasSafeId(entry)) return std::nullopt;
    const int games = number(entry, "g", kMaxCount);
    // The limits depend on each other, so the parts cannot exceed the total: g = 10 and v = 6
    // leave at most 4 for p.
    const int wins = number(entry, "v", games);
    return data::FriendReport{.id = text(entry, "id"),
                              .name = name(entry),
                              .g = games,
                              .v = wins,
                              .p = number(entry, "p", games - wins)};
}

std::optional<data::LastWin> toWinner(const json& reply) {
    // `empty` holds for null, [] and {}, which all mean that there is no winner. Any other value
    // must be a list.
    if (!reply.contains("last") || reply.at("last").empty()) return std::nullopt;
    const json& entry = list(reply, "last").front();
    if (!hasSafeId(entry)) return std::nullopt;
    return data::LastWin{.id_f = text(entry, "id"),
                         .name = name(entry),
                         .punti = number(entry, "punti", kMaxCount),
                         .date = static_cast<double>(number(entry, "sett", kMaxSeconds))};
}

std::optional<data::Partita> toMatch(const json& entry) {
    if (!hasSafeId(entry, "g1") || !hasSafeId(entry, "g2")) return std::nullopt;
    // Marked as uploaded because it came from the server; otherwise the upload loop would send it
    // back.
    return data::Partita{.id = number(entry, "id", kMaxMatchId),
                         .g1 = text(entry, "g1"),
                         .g2 = text(entry, "g2"),
                         .p1 = number(entry, "p1", kMaxCount),
                         .p2 = number(entry, "p2", kMaxCount),
                         .acc = number(entry, "acc", 1) == 1,
                         .tema = number(entry, "tema", kMaxCount),
                         .date = number(entry, "date", kMaxSeconds),
                         .caricato = true};
}

template <class Entry>
std::vector<Entry> entries(const json& reply, std::optional<Entry> (*toEntry)(const json&)) {
    std::vector<Entry> kept;
    for (const json& value : list(reply, "data")) {
        if (auto entry = toEntry(value)) kept.push_back(std::move(*entry));
    }
    return kept;
}

/// Keeps the first entry of each id.
template <class Entry>
std::vector<Entry> distinct(std::vector<Entry> all) {
    std::set<decltype(Entry::id)> seen;
    // Inserting an id that was seen before reports false, so ids 7, 9, 7 leave 7 and 9.
    std::erase_if(all, [&](const Entry& entry) { return !seen.insert(entry.id).second; });
    return all;
}

template <class Entry>
std::vector<Entry> players(const json& reply, std::optional<Entry> (*toEntry)(const json&)) {
    // The limit applies to the raw list, so duplicates and entries that would be dropped count
    // too.
    if (list(reply, "data").size() > kMaxPlayers) throw Malformed{};
    return distinct(entries(reply, toEntry));
}

template <class Result, class Reader>
std::optional<Result> read(std::string_view reply, Reader reader) {
    if (reply.size() > kMaxReplyBytes) return std::nullopt;
    try {
        // The parsed document lives until the end of this statement, so a reader has to return
        // values of its own, not references into it.
        return reader(json::parse(reply));
    } catch (const json::exception&) {
        return std::nullopt;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<Profile> readProfile(std::string_view reply) {
    return read<Profile>(reply, toProfile);
}

std::optional<std::vector<Profile>> readProfiles(std::string_view reply) {
    return read<std::vector<Profile>>(reply,
                                      [](const json& root) { return players(root, toProfile); });
}

std::optional<std::vector<LevelAction>> readLevelActions(std::string_view reply) {
    // Not reduced to distinct ids: the id is the author's, and one author has an action for each
    // of several levels.
    return read<std::vector<LevelAction>>(
        reply, [](const json& root) { return entries(root, toLevelAction); });
}

std::optional<Friends> readFriends(std::string_view reply) {
    return read<Friends>(reply, [](const json& root) {
        auto reports = players(root, toReport);
        auto winner = toWinner(root);
        return Friends{std::move(reports), std::move(winner)};
    });
}

std::optional<std::int64_t> readTime(std::string_view reply) {
    return read<std::int64_t>(reply, [](const json& root) {
        // The time stands in the `id` of the first entry: {"data":[{"id":1700000000}]} gives
        // 1700000000. An empty list throws and gives nothing.
        return number(list(root, "data").at(0), "id", kMaxSeconds);
    });
}

std::optional<std::vector<data::Partita>> readMatches(std::string_view reply) {
    return read<std::vector<data::Partita>>(
        reply, [](const json& root) { return distinct(entries(root, toMatch)); });
}

}  // namespace online
