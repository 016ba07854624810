#include "load/mixed_load.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "load/accounts.hpp"
#include "load/loopback.hpp"
#include "load/server_process.hpp"

namespace load {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr auto kTrickle = 500ms;
constexpr int kThemes = 24;

struct Sample {
    std::string endpoint;
    Micros took;
    bool failed;
};

struct OpenMatch {
    std::int64_t id;
    int side;
};

/// One game's player, asking in its own thread.
class HonestClient {
public:
    HonestClient(int port, const std::vector<Account>& everyone, std::size_t me, int friends)
        : port_(port), everyone_(everyone), me_(everyone[me]), index_(me), random_(me) {
        for (int step = 1; step <= friends; ++step) {
            friendIds_ +=
                everyone[(me + static_cast<std::size_t>(step)) % everyone.size()].id + ",";
        }
        friendIds_ += me_.id;
    }

    void run(Steady::time_point end, int thinkMs) {
        std::uniform_int_distribution<int> think(0, 2 * thinkMs);
        while (Steady::now() < end) {
            ask();
            std::this_thread::sleep_for(std::chrono::milliseconds(think(random_)));
        }
    }

    std::vector<Sample> samples;

private:
    void ask() {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
        if (roll < 20) {
            call("get_time.php", "", Expect::Json);
        } else if (roll < 40) {
            call("fennimax_get_friends.php", "ids=" + friendIds_, Expect::Json);
        } else if (roll < 55 && !open_.empty()) {
            upload();
        } else if (roll < 65) {
            challenge();
        } else if (roll < 70) {
            call("register_user.php", "id=" + me_.id + "&name=Player", Expect::One);
        } else {
            poll();
        }
    }

    enum class Expect { One, Json };

    std::optional<Reply> call(const std::string& endpoint, const std::string& query,
                              Expect expect) {
        const std::string target = tournament(endpoint) + (query.empty() ? "" : "?" + query);
        const auto start = Steady::now();
        auto reply = send(port_, "POST", target, me_.token);
        const auto took = std::chrono::duration_cast<Micros>(Steady::now() - start);
        const bool answered = reply && reply->status == 200;
        const bool failed = !answered || (expect == Expect::One ? reply->body != "1"
                                                                : !reply->body.starts_with("{"));
        samples.push_back({endpoint, took, failed});
        return failed ? std::nullopt : reply;
    }

    void challenge() {
        std::size_t other =
            std::uniform_int_distribution<std::size_t>(1, everyone_.size() - 1)(random_);
        other = (index_ + other) % everyone_.size();
        const int tema = std::uniform_int_distribution<int>(1, kThemes)(random_);
        call("sfida_gioc.php",
             fmt::format("id={}&id2={}&tema={}", me_.id, everyone_[other].id, tema), Expect::One);
    }

    void poll() {
        const auto reply = call("get_partite.php", "id=" + me_.id, Expect::Json);
        if (!reply) return;
        open_.clear();

        const auto matches = nlohmann::json::parse(reply->body);
        for (const auto& match : matches.at("data")) {
            const int side = match.at("g1").get<std::string>() == me_.id ? 1 : 2;
            if (match.at(side == 1 ? "p1" : "p2").get<int>() == 0) {
                open_.push_back({match.at("id").get<std::int64_t>(), side});
            }
        }
    }

    void upload() {
        const OpenMatch match = open_.back();
        open_.pop_back();
        const int points = std::uniform_int_distribution<int>(1, 500)(random_);
        call("sincronizza_partita.php",
             fmt::format("partita={}&punti={}&post={}&date=0&acc=1", match.id, points, match.side),
             Expect::One);
    }

    int port_;
    const std::vector<Account>& everyone_;
    const Account& me_;
    std::size_t index_;
    std::mt19937 random_;
    std::string friendIds_;
    std::vector<OpenMatch> open_;
};

struct SlowFigures {
    int opened = 0;
    int cutOff = 0;
    Steady::duration longestHeld{};
};

/// Sends a header line every half second and never ends its request.
SlowFigures trickle(int port, Steady::time_point end) {
    SlowFigures figures;
    while (Steady::now() < end) {
        const int fd = connectLoopback(port);
        if (fd < 0) break;
        ++figures.opened;
        const auto start = Steady::now();
        bool cut = ::send(fd, "POST /zentorra/get_time.php HTTP/1.1\r\n", 38, MSG_NOSIGNAL) <= 0;
        while (!cut && Steady::now() < end) {
            pollfd closed{.fd = fd, .events = POLLIN};
            const int waitMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(kTrickle).count();
            if (poll(&closed, 1, waitMs) != 0) {
                char byte = 0;
                cut = recv(fd, &byte, 1, 0) <= 0;
            }
            cut = cut || ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) <= 0;
        }
        if (cut) {
            ++figures.cutOff;
            figures.longestHeld = std::max(figures.longestHeld, Steady::now() - start);
        }
        close(fd);
    }
    return figures;
}

double millis(Micros time) {
    return static_cast<double>(time.count()) / 1000.0;
}

Micros percentile(const std::vector<Micros>& sorted, double fraction) {
    if (sorted.empty()) return {};
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[at];
}

std::vector<Micros> sortedTimes(const std::vector<Sample>& samples) {
    std::vector<Micros> times;
    for (const Sample& sample : samples) times.push_back(sample.took);
    std::ranges::sort(times);
    return times;
}

void printFigures(const std::vector<Sample>& samples, int seconds) {
    const auto times = sortedTimes(samples);
    const auto failed = std::ranges::count_if(samples, &Sample::failed);
    fmt::print("  requests {} ({:.0f} a second), failed {}\n", samples.size(),
               static_cast<double>(samples.size()) / seconds, failed);
    fmt::print("  latency  p50 {:.2f} ms, p90 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms\n",
               millis(percentile(times, 0.5)), millis(percentile(times, 0.9)),
               millis(percentile(times, 0.99)), millis(times.empty() ? Micros{} : times.back()));
    std::map<std::string, std::vector<Sample>> byEndpoint;
    for (const Sample& sample : samples) byEndpoint[sample.endpoint].push_back(sample);
    for (const auto& [endpoint, some] : byEndpoint) {
        fmt::print("    {:<26} {:>7} requests, p99 {:.2f} ms\n", endpoint, some.size(),
                   millis(percentile(sortedTimes(some), 0.99)));
    }
}

}  // namespace

bool runMixedLoad(const LoadOptions& options, const std::filesystem::path& dataDir) {
    ServerProcess server(dataDir);
    const std::vector<Account> everyone = logIn(server.port(), options.clients, "Player");
    std::vector<HonestClient> clients;
    for (std::size_t i = 0; i < everyone.size(); ++i) {
        clients.emplace_back(server.port(), everyone, i,
                             std::min(options.friends, options.clients - 1));
    }

    fmt::print("mixed load: {} clients for {} s, {} slow connections at the same time\n",
               options.clients, options.seconds, options.slow);
    const auto end = Steady::now() + std::chrono::seconds(options.seconds);
    std::vector<SlowFigures> slow(static_cast<std::size_t>(options.slow));
    {
        std::vector<std::jthread> threads;
        for (SlowFigures& figures : slow) {
            threads.emplace_back(
                [&figures, &server, end] { figures = trickle(server.port(), end); });
        }
        // The slow ones take their places first.
        std::this_thread::sleep_for(200ms);
        for (HonestClient& client : clients) {
            threads.emplace_back([&client, end, &options] { client.run(end, options.thinkMs); });
        }
    }

    std::vector<Sample> samples;
    for (const HonestClient& client : clients) {
        samples.insert(samples.end(), client.samples.begin(), client.samples.end());
    }
    printFigures(samples, options.seconds);
    SlowFigures total;
    for (const SlowFigures& figures : slow) {
        total.opened += figures.opened;
        total.cutOff += figures.cutOff;
        total.longestHeld = std::max(total.longestHeld, figures.longestHeld);
    }
    fmt::print("  slow     {} connections opened, {} cut off by the server, each within {:.1f} s\n",
               total.opened, total.cutOff,
               std::chrono::duration<double>(total.longestHeld).count());
    const auto times = sortedTimes(samples);
    return !samples.empty() && std::ranges::none_of(samples, &Sample::failed) &&
           percentile(times, 0.99) < Micros(50'000);
}

bool measureFriendsCall(const std::filesystem::path& dataDir) {
    constexpr int kFriends = 1000;
    constexpr int kCalls = 20;
    ServerProcess server(dataDir);
    const std::vector<Account> everyone = logIn(server.port(), kFriends + 1, "Friend");
    std::string ids;
    for (int i = 1; i <= kFriends; ++i) ids += everyone[static_cast<std::size_t>(i)].id + ",";
    const std::string target = tournament("fennimax_get_friends.php?ids=" + ids + everyone[0].id);

    std::vector<Micros> times;
    bool complete = true;
    for (int call = 0; call < kCalls; ++call) {
        const auto start = Steady::now();
        const auto reply = send(server.port(), "POST", target, everyone[0].token);
        times.push_back(std::chrono::duration_cast<Micros>(Steady::now() - start));
        complete = complete && reply && reply->status == 200 &&
                   nlohmann::json::parse(reply->body).at("data").size() == kFriends + 1;
    }
    std::ranges::sort(times);
    const Micros median = times[times.size() / 2];
    fmt::print(
        "friends call: {} friends, {} bytes of address, {:.2f} ms ({:.1f} µs a friend), {}\n",
        kFriends, target.size(), millis(median), static_cast<double>(median.count()) / kFriends,
        complete ? "all reported" : "NOT ALL REPORTED");
    return complete && median < Micros(kFriends * 1000);
}

}  // namespace load
