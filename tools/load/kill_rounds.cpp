#include "load/kill_rounds.hpp"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "load/accounts.hpp"
#include "load/loopback.hpp"
#include "load/server_process.hpp"

namespace load {
namespace {

using namespace std::chrono_literals;

/// What one writer had confirmed when the server died.
struct Confirmed {
    std::vector<std::string> levels;
    std::vector<std::pair<std::int64_t, int>> results;  ///< Match and the second side's points.
};

/// Two players of its own: the first finishes levels and challenges, the second plays.
class Writer {
public:
    Writer(int port, const Account& first, const Account& second, std::string tag)
        : port_(port), first_(first), second_(second), tag_(std::move(tag)) {}

    void run(const std::atomic<bool>& stop) {
        for (int step = 1; !stop; ++step) {
            finishLevel(step);
            challenge(step);
            playOpenMatch(step);
        }
    }

    Confirmed confirmed;

private:
    bool confirms(const std::string& method, const std::string& target, const Account& by,
                  const std::string& expected) const {
        const auto reply = send(port_, method, target, by.token);
        return reply && reply->status == 200 && reply->body == expected;
    }

    void finishLevel(int step) {
        const std::string level = fmt::format("{}s{}", tag_, step);
        const std::string target =
            fmt::format("/graph/me/fennimax_kq:complete?level={}&points={}&stars=1", level, step);
        if (confirms("POST", target, first_, R"({"success":true})"))
            confirmed.levels.push_back(level);
    }

    void challenge(int step) const {
        confirms("POST",
                 tournament(fmt::format("sfida_gioc.php?id={}&id2={}&tema={}", first_.id,
                                        second_.id, step % 24 + 1)),
                 first_, "1");
    }

    void playOpenMatch(int step) {
        const auto reply =
            send(port_, "POST", tournament("get_partite.php?id=" + second_.id), second_.token);
        if (!reply || reply->status != 200) return;
        const auto matches = nlohmann::json::parse(reply->body);
        for (const auto& match : matches.at("data")) {
            if (match.at("p2").get<int>() != 0) continue;
            const std::int64_t id = match.at("id");
            const std::string target = tournament(fmt::format(
                "sincronizza_partita.php?partita={}&punti={}&post=2&date=0&acc=1", id, step));
            if (confirms("POST", target, second_, "1")) confirmed.results.emplace_back(id, step);
            return;
        }
    }

    int port_;
    const Account& first_;
    const Account& second_;
    std::string tag_;
};

/// How many confirmed writes the database lacks; -1 when it is damaged.
int lost(const std::filesystem::path& dataDir, const std::vector<Account>& accounts,
         const std::vector<Writer>& writers) {
    SQLite::Database db((dataDir / "server.db").string(), SQLite::OPEN_READWRITE);
    if (db.execAndGet("PRAGMA integrity_check").getString() != "ok") return -1;
    int missing = 0;
    SQLite::Statement level(db, "SELECT count(*) FROM completions WHERE player = ? AND level = ?");
    SQLite::Statement result(db, "SELECT count(*) FROM matches WHERE id = ? AND p2 = ?");
    for (std::size_t w = 0; w < writers.size(); ++w) {
        for (const std::string& name : writers[w].confirmed.levels) {
            level.bind(1, accounts[2 * w].id);
            level.bind(2, name);
            missing += level.executeStep() && level.getColumn(0).getInt() == 1 ? 0 : 1;
            level.reset();
        }
        for (const auto& [match, points] : writers[w].confirmed.results) {
            result.bind(1, match);
            result.bind(2, points);
            missing += result.executeStep() && result.getColumn(0).getInt() == 1 ? 0 : 1;
            result.reset();
        }
    }
    return missing;
}

}  // namespace

bool runKillRounds(const KillOptions& options, const std::filesystem::path& dataDir) {
    std::vector<Account> accounts;
    std::mt19937 random(std::random_device{}());
    int totalConfirmed = 0;
    int totalLost = 0;
    fmt::print("kill -9: {} rounds of {} writers\n", options.rounds, options.writers);
    for (int round = 0; round < options.rounds; ++round) {
        std::optional<ServerProcess> server(std::in_place, dataDir);
        if (accounts.empty()) accounts = logIn(server->port(), 2 * options.writers, "Writer");
        std::vector<Writer> writers;
        for (std::size_t w = 0; w < static_cast<std::size_t>(options.writers); ++w) {
            writers.emplace_back(server->port(), accounts[2 * w], accounts[2 * w + 1],
                                 fmt::format("r{}w{}", round, w));
        }
        std::atomic<bool> stop = false;
        {
            std::vector<std::jthread> threads;
            for (Writer& writer : writers) threads.emplace_back([&] { writer.run(stop); });
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution(300, 1000)(random)));
            server->kill();
            stop = true;
        }
        server.reset();

        int confirmed = 0;
        for (const Writer& writer : writers) {
            confirmed +=
                static_cast<int>(writer.confirmed.levels.size() + writer.confirmed.results.size());
        }
        const int missing = lost(dataDir, accounts, writers);
        fmt::print(
            "  round {:>2}: {:>5} writes confirmed, {}\n", round + 1, confirmed,
            missing < 0 ? "DATABASE DAMAGED" : fmt::format("{} lost, integrity ok", missing));
        totalConfirmed += confirmed;
        totalLost += missing < 0 ? confirmed : missing;
    }
    fmt::print("  in all: {} writes confirmed, {} lost\n", totalConfirmed, totalLost);
    return totalLost == 0;
}

}  // namespace load
