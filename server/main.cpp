#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sqlite3.h>

#include "server/server.hpp"

namespace {

constexpr std::int64_t kLatestTime = 253'402'300'799;  // The end of the year 9999.

void serveUntilStopped(const server::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Server running(options);
    fmt::print("listening on {}\n", running.address());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // Counting memory takes one lock for every allocation of every connection, which makes the
    // server's threads queue for it. It must come before SQLite starts.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    server::Options options{.port = 8642};
    std::optional<std::int64_t> time;

    CLI::App app("The Fennimax game server: tournament, challenges and friends.",
                 "fennimax-server");
    app.set_version_flag("--version", "fennimax-server " FENNIMAX_VERSION);
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder for the server's database")->required();
    app.add_option("--time", time, "Start the clock at this Unix time")
        ->check(CLI::Range(server::kWeekEpoch, kLatestTime));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    }

    if (time) options.clock = server::clockStartingAt(*time);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fennimax-server: {}\n", error.what());
    return EXIT_FAILURE;
}
