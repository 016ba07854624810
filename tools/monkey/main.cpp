/*
 * Reads the command line, lets the monkey play for the given game time and turns the outcome into
 * an exit code: 0 when it survives, 1 when a fault ends the run. A fault while playing is reported
 * with its seed, its scene and a picture. One outside of that, such as a failed start, only
 * reaches the handler around `main`.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey/monkey.hpp"

namespace {

using namespace std::chrono_literals;

void printTimes(const monkey::Arena& arena) {
    for (const auto& [scene, time] : arena.sceneTimes()) {
        // Dividing by `1.0min` gives a plain number, so 90 s prints as 1.5.
        fmt::print("{:<16} {:7.1f} min\n", scene, time / 1.0min);
    }
    fmt::print("{:<16} {:7.1f} min\n", "in all", arena.played() / 1.0min);
}

bool survives(const monkey::Options& options, std::chrono::minutes gameTime) {
    monkey::Monkey monkey(options);
    monkey::Arena& arena = monkey.arena();
    // The monkey lives outside the `try`, so its session is still there for the report and the
    // picture.
    try {
        monkey.roam(gameTime);
    } catch (const std::exception& fault) {
        const auto picture = options.dataDir / "fault.png";
        fmt::print("Seed {}, after {:.3f} s, in \"{}\": {}\nSee {}\n", options.seed,
                   arena.played() / 1.0s, arena.session().runtime().scenes().currentName(),
                   fault.what(), picture.string());
        arena.session().shot(picture);
        return false;
    }
    printTimes(arena);
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    monkey::Options options;
    int minutes = 10;
    CLI::App cli("Plays Fennimax at random and stops at the first crash or dead end.");
    cli.add_option("--data-dir", options.dataDir, "A new folder for the run's files")
        ->required()
        ->check(CLI::NonexistentPath);
    cli.add_option("--seed", options.seed, "The same seed gives the same run");
    cli.add_option("--minutes", minutes, "Of game time")->capture_default_str();
    cli.add_flag("!--offline", options.online, "No server answers, so every login fails");
    cli.add_flag_callback(
        "--trace", [&] { options.trace = &std::cout; }, "Prints every action");
    CLI11_PARSE(cli, argc, argv);
    return survives(options, std::chrono::minutes(minutes)) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
