/*
 * Plays a range of levels with a bot and prints one tab-separated row per objective, then a total.
 * The options fill a Request, and each level in its range gets a fresh data folder, session and
 * player, so no record carries over between levels. An exception from any level ends the whole run
 * with status 1, after the rows already printed.
 */
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bot/player.hpp"
#include "platform/services/device.hpp"
#include "platform/services/screen_size.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

const std::map<std::string, bot::Skill> kSkills{
    {"expert", bot::kExpert}, {"good", bot::kGood}, {"beginner", bot::kBeginner}};

struct Request {
    std::string skill = "expert";
    std::pair<int, int> levels{1, 232};
    std::size_t stars = 3;
    int plays = 5;
    playtest::Options game;
};

void declareOptions(CLI::App& cli, Request& request) {
    const auto setSize = [&request](const std::string& text) {
        request.game.size = platform::parseScreenSize(text);
    };
    // New options copy these defaults when they are added, so this has to come before the first
    // add_option.
    cli.option_defaults()->always_capture_default();
    cli.add_option("--skill", request.skill, "Who plays")->check(CLI::IsMember(kSkills));
    cli.add_option("--levels", request.levels, "The first and the last level to play");
    cli.add_option("--stars", request.stars, "How many of a level's objectives to try for")
        ->check(CLI::Range(1, 3));
    cli.add_option("--plays", request.plays, "The most plays for one objective");
    cli.add_option("--seed", request.game.seed, "Seeds the serves and the hand's errors");
    cli.add_option_function<std::string>("--size", setSize, "The screen, as 1136x640");
    cli.add_option("--device", request.game.device, "The device to pose as")
        ->check(CLI::IsMember(platform::deviceNames()));
}

/// In a new game, so that a level goes the same way alone as among others. Returns its stars.
int playLevel(int level, const Request& request) {
    const support::TempDir dataDir;
    playtest::Options options = request.game;
    options.dataDir = dataDir.path();
    // Each level gets its own seed: seed 2 and level 17 make 2017. With levels below 1000, two
    // different seeds never meet on the same number.
    options.seed = options.seed * 1000 + static_cast<std::uint64_t>(level);
    playtest::Session session(options);
    // Asked here because tryFor takes the value of the same lookup unchecked, and its exception
    // would not tell which level was wrong.
    if (!session.game().db.get_livello(level)) {
        throw std::invalid_argument(fmt::format("there is no level {}", level));
    }
    // The complement seeds the hand's errors with another number than the game's, so that the two
    // do not draw from the same seed.
    bot::Player player(session, kSkills.at(request.skill), ~options.seed);
    int stars = 0;
    // All slots share one session and its database. A record set while trying for one objective
    // counts for the next, which may then come back as earned after 0 plays.
    for (std::size_t slot = 0; slot < request.stars; ++slot) {
        const bot::Attempt attempt = player.tryFor(level, slot, request.plays);
        fmt::print("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level, slot + 1,
                   static_cast<int>(attempt.objective.type), attempt.objective.target,
                   attempt.record, attempt.plays, attempt.earned() ? "earned" : "missed");
        stars += attempt.earned();
    }
    return stars;
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App cli("Plays Fennimax's levels through touches and tells which objectives it earns.");
    declareOptions(cli, request);
    CLI11_PARSE(cli, argc, argv);

    fmt::print("level\tstar\ttype\ttarget\trecord\tplays\tresult\n");
    int earned = 0;
    std::size_t tried = 0;
    // Both ends are played. A first level above the last plays nothing and reports 0 of 0.
    for (int level = request.levels.first; level <= request.levels.second; ++level) {
        earned += playLevel(level, request);
        tried += request.stars;
    }
    fmt::print("# earned {} of {}\n", earned, tried);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bot: " << error.what() << '\n';
    return 1;
}
