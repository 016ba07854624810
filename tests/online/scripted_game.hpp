/*
 * Lets a test play the servers for a complete game. `ScriptedHttp` queues each request with its
 * callback until the test answers, fails or drops it, and the free functions build the JSON bodies
 * to answer with. `ScriptedGame` joins that queue to a `GameRun` on a temporary folder and adds
 * the usual openings, up to a player with two friends. Replies run on the spot, so requests they
 * give rise to may be open as soon as `answer` returns.
 */
#pragma once

#include <algorithm>
#include <map>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include "engine/files.hpp"
#include "tests/online/game_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace online {

using testing::ElementsAre;
using testing::IsEmpty;

/// Holds each request until the test answers it.
class ScriptedHttp : public engine::Http {
public:
    /// Answers the oldest request that has `part` in its line, and returns that line.
    std::string answer(const std::string& part, const std::string& body, int status = 200) {
        return end(part, engine::HttpReply{status, body});
    }
    // No reply at all, as when the connection is lost; a refusal by the server is an `answer` with
    // another status.
    std::string fail(const std::string& part) { return end(part, std::nullopt); }

    /// "METHOD URL" of each open request.
    std::vector<std::string> open() const {
        std::vector<std::string> lines;
        for (const auto& request : open_) lines.push_back(request.line);
        return lines;
    }
    /// The headers of the oldest open request that has `part` in its line.
    std::vector<std::string> headersOf(const std::string& part) const {
        return find(part)->headers;
    }
    // The callbacks are discarded without being called, so the game hears neither success nor
    // failure.
    void dropAll() { open_.clear(); }

private:
    void startRequest(engine::HttpRequest request, OnReply onReply) override {
        // Parameters belong in the URL, where the tests can compare them as part of the line.
        EXPECT_EQ(request.body, "");
        const char* method = request.method == engine::HttpMethod::Post ? "POST " : "GET ";
        open_.push_back({method + request.url, std::move(request.headers), std::move(onReply)});
    }

    void startDownload(std::string url, std::filesystem::path file, OnDownloaded done) override {
        // A download waits in the same queue. Answering it writes the body to the file, whatever
        // the status, and failing it reports false and leaves the file alone.
        open_.push_back({"DOWNLOAD " + url, {}, [=](const auto& reply) {
                             done(reply && engine::replaceFile(file, reply->body));
                         }});
    }

    struct Open {
        std::string line;
        std::vector<std::string> headers;
        OnReply onReply;
    };

    std::vector<Open>::const_iterator find(const std::string& part) const {
        // New requests go to the back, so the first hit is the oldest. Finding none throws, which
        // makes each `answer` also a check that the request was made.
        const auto found = std::ranges::find_if(
            open_, [&](const Open& request) { return request.line.find(part) != part.npos; });
        if (found == open_.end()) throw std::runtime_error("nobody asked for " + part);
        return found;
    }

    std::string end(const std::string& part, const std::optional<engine::HttpReply>& reply) {
        const auto found = find(part);
        // The request is copied and removed before its callback runs, because the callback may add
        // requests, which can move the vector's contents and invalidate `found`.
        const Open request = *found;
        open_.erase(found);
        request.onReply(reply);
        return request.line;
    }

    std::vector<Open> open_;
};

// The text goes in unescaped, so a caller can pass JSON escapes, but also has to avoid stray
// quotes.
inline std::string profile(const std::string& id, const std::string& name = "Someone",
                           const std::string& picture = "") {
    return fmt::format(R"({{"id":"{}","name":"{}","picture":{{"data":{{"url":"{}"}}}}}})", id, name,
                       picture.empty() ? "http://s/" + id + ".jpg" : picture);
}

// `wins` fills both `g` and `v`, giving a player who has won each game.
inline std::string report(const std::string& id, const std::string& name = "Someone",
                          int wins = 0) {
    return fmt::format(R"({{"id":"{}","name":"{}","g":{},"v":{},"p":0}})", id, name, wins, wins);
}

// The points are the raw stored values: 0 for a turn not played, otherwise the score plus one, so
// 31 means 30.
inline std::string match(int id, const std::string& g1, const std::string& g2, int p1, int p2,
                         int acc) {
    return fmt::format(
        R"({{"id":{},"g1":"{}","g2":"{}","p1":{},"p2":{},"acc":{},"tema":15,"date":0}})", id, g1,
        g2, p1, p2, acc);
}

// The name is made from the id: "2" gives "N2", which the expected rows rely on.
inline std::string action(const std::string& id, const std::string& level, int points, int stars) {
    return fmt::format(
        R"({{"from":{{"id":"{0}","name":"N{0}"}},"data":{{"level":{{"id":"{1}"}},"points":{2},"stars":{3}}}}})",
        id, level, points, stars);
}

// `more` lands after the array but inside the object, so it must begin with a comma.
inline std::string dataOf(const std::vector<std::string>& entries, const std::string& more = "") {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    return R"({"data":[)" + list + "]" + more + "}";
}

/// A game whose servers, at "http://s", are played by the test. The player is "1".
struct ScriptedGame : private support::TempDir, ScriptedHttp, GameRun {
    // The folder and the HTTP base are constructed before `GameRun`, which needs both, and are
    // destroyed after it.
    ScriptedGame() : GameRun(path(), *this, "http://s/") {}

    /// Up to the request for the profile.
    void openSession(bool automatic = false) {
        startLogin(automatic);
        if (native.dialogs().current()) typeName("Ann");
        answer("login", R"({"access_token":")" + std::string(64, 'a') + "\"}");
    }

    /// Logged in, with "2" and "3" as friends.
    void enterHub() {
        // Each answer brings on the next request, so this order cannot be changed: an answer given
        // too early throws.
        openSession();
        answer("me?", profile("1"));
        answer("register_user", "1");
        syncFriends();
        answer("me/friends", dataOf({profile("2"), profile("3")}));
        answer("get_friends", dataOf({report("2", "Bob"), report("3"), report("1")}));
        while (!open().empty()) answer("DOWNLOAD", "picture");
        look();
    }

    void receiveMatches(const std::vector<std::string>& matches) {
        // This ends an earlier poll, so that the answer below goes to the new one.
        leaveScene();
        pollMatches();
        answer("get_partite", dataOf(matches));
    }

    void breakWrites(const std::string& event) const {
        // The trigger stays in the database file, so each later write of this kind fails. `event`
        // is SQL such as "UPDATE ON partite".
        SQLite::Database(path() / data::kDatabaseFile, SQLite::OPEN_READWRITE)
            .exec("CREATE TRIGGER broken BEFORE " + event +
                  " BEGIN SELECT raise(FAIL, 'full'); END");
    }

    /// Everything in the data folder, by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(path())) {
            if (entry.path().extension() == ".db-shm") continue;  // Mere reading changes it.
            // A file that cannot be read counts as empty.
            contents[entry.path().filename()] = engine::readFile(entry).value_or("");
        }
        return contents;
    }
};

}  // namespace online
