#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "load/kill_rounds.hpp"
#include "load/mixed_load.hpp"

namespace {

/// A folder of its own under the system's temporary folder, removed at the end.
class Scratch {
public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "server-load-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) try {
    load::LoadOptions load;
    load::KillOptions kill;
    std::string what = "all";
    CLI::App app(
        "Loads a game server of its own on 127.0.0.1 and prints what it stands; stops by itself.",
        "server-load");
    app.add_option("what", what, "load, friends, kill or all")
        ->check(CLI::IsMember({"load", "friends", "kill", "all"}))
        ->capture_default_str();
    app.add_option("--clients", load.clients, "Honest clients")
        ->check(CLI::Range(2, 500))
        ->capture_default_str();
    app.add_option("--slow", load.slow, "Slow connections")
        ->check(CLI::Range(0, 500))
        ->capture_default_str();
    app.add_option("--seconds", load.seconds, "Length of the load")
        ->check(CLI::Range(1, 60))
        ->capture_default_str();
    app.add_option("--think", load.thinkMs, "Mean pause of a client, in ms")
        ->check(CLI::Range(0, 10'000))
        ->capture_default_str();
    app.add_option("--rounds", kill.rounds, "Kills")
        ->check(CLI::Range(1, 50))
        ->capture_default_str();
    app.add_option("--writers", kill.writers, "Writers while it is killed")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const Scratch scratch;
    bool passed = true;
    if (what == "load" || what == "all")
        passed = load::runMixedLoad(load, scratch.path() / "load") && passed;
    if (what == "friends" || what == "all")
        passed = load::measureFriendsCall(scratch.path() / "friends") && passed;
    if (what == "kill" || what == "all")
        passed = load::runKillRounds(kill, scratch.path() / "kill") && passed;
    fmt::print("{}\n", passed ? "passed" : "FAILED");
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "server-load: {}\n", error.what());
    return EXIT_FAILURE;
}
