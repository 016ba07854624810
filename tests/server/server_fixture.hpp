/*
 * Runs a real server in the test process and speaks to it over HTTP. A player is logged in with
 * join, and his token then goes with each request, while databaseBytes and rows read the stored
 * data past the server. Folder and clock outlive a restart, so accounts, tokens and matches carry
 * over.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/secrets.hpp"
#include "server/server.hpp"
#include "tests/support/temp_dir.hpp"

namespace server {

using nlohmann::json;

// Counted from kWeekEpoch, as the dates of matches are; the clock itself needs the epoch added, as
// in now.
inline constexpr std::int64_t kThisWeek = 600 * kWeekLength;

/// A player logged in on the server.
struct Account {
    std::string id;
    std::string token;
};

/// A real server on loopback, with a clock that the test sets.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { restart(); }

    // The old server is destroyed first, as both use the same folder. If the new one throws,
    // running stays empty.
    void restart(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        running.reset();
        running.emplace(Options{
            .dataDir = folder, .clock = [this] { return now.load(); }, .patience = patience});
    }

    // Each call has its own client, so threads may call it together. The target must be encoded
    // already. Without an answer the result is an empty Response, not an exception.
    httplib::Response send(const std::string& method, const std::string& target,
                           const std::string& bearer = "") const {
        httplib::Client client(running->address());
        client.set_url_encode(false);
        if (!bearer.empty()) client.set_bearer_token_auth(bearer);
        const auto result = method == "GET" ? client.Get(target) : client.Post(target);
        return result ? *result : httplib::Response{};
    }

    /// A tournament request with the token of `sender`.
    std::string call(const std::string& endpoint, const Account& sender = {}) const {
        return send("POST", "/zentorra/" + endpoint, sender.token).body;
    }

    Account join(const std::string& name) const {
        const std::string secret = randomSecret();
        const auto reply = send("POST", "/graph/login?name=" + name, secret);
        // The id is worked out from the secret, not read from the reply.
        return {.id = accountId(secret), .token = json::parse(reply.body)["access_token"]};
    }

    /// Every file of the database, which holds the latest writes in its log.
    std::string databaseBytes() const {
        std::string bytes;
        for (const char* file : {"server.db", "server.db-wal"}) {
            std::ifstream in(folder / file, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }

    /// Every row of every table.
    std::string rows() const {
        SQLite::Database db((folder / "server.db").string(), SQLite::OPEN_READONLY);
        std::string text;
        // A new table must be added here, or tests that compare rows would miss its changes.
        for (const char* table : {"players", "matches", "completions", "victories"}) {
            SQLite::Statement all(db, std::string("SELECT * FROM ") + table + " ORDER BY rowid");
            while (all.executeStep()) {
                for (int column = 0; column < all.getColumnCount(); ++column) {
                    text += all.getColumn(column).getString() + "|";
                }
                text += "\n";
            }
        }
        return text;
    }

    support::TempDir temporary;
    std::filesystem::path folder = temporary.path();
    std::atomic<std::int64_t> now = kWeekEpoch + kThisWeek + 1000;
    // Declared last, so it is destroyed first, while the clock and folder it uses still exist.
    std::optional<Server> running;
};

}  // namespace server
