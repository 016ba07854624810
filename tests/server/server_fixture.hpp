#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/server.hpp"
#include "tests/support/temp_dir.hpp"

namespace server {

using nlohmann::json;

inline constexpr std::int64_t kThisWeek = 600 * kWeekLength;

/// A real server on loopback, with a clock that the test sets.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { restart(); }

    void restart() {
        running.emplace(Options{.dataDir = folder, .clock = [this] { return now.load(); }});
    }

    httplib::Response send(const std::string& method, const std::string& target,
                           const std::string& bearer = "") const {
        httplib::Client client(running->address());
        client.set_url_encode(false);
        if (!bearer.empty()) client.set_bearer_token_auth(bearer);
        const auto result = method == "GET" ? client.Get(target) : client.Post(target);
        return result ? *result : httplib::Response{};
    }

    std::string call(const std::string& endpoint) const {
        return send("POST", "/zentorra/" + endpoint).body;
    }

    std::string databaseBytes() const {
        std::ifstream file(folder / "server.db", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    support::TempDir temporary;
    std::filesystem::path folder = temporary.path();
    std::atomic<std::int64_t> now = kWeekEpoch + kThisWeek + 1000;
    std::optional<Server> running;
};

}  // namespace server
