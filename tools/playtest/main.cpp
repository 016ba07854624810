/*
 * Lets another program play the game through standard input and output. The options are parsed,
 * the assets are found, and a Session then answers each input line with one output line until the
 * input ends. Standard exceptions that get out of this path end the program with a message and
 * status 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/services/device.hpp"
#include "platform/services/folders.hpp"
#include "platform/services/screen_size.hpp"
#include "playtest/commands.hpp"
#include "playtest/session.hpp"

namespace {

void declareOptions(CLI::App& cli, playtest::Options& options) {
    const auto setSize = [&options](const std::string& text) {
        options.size = platform::parseScreenSize(text);
    };
    cli.add_option("--data-dir", options.dataDir, "Where the game keeps its files")->required();
    cli.add_option_function<std::string>("--size", setSize, "The screen, as 1136x640");
    cli.add_option("--device", options.device, "The device to pose as")
        ->check(CLI::IsMember(platform::deviceNames()));
    cli.add_option("--language", options.language, "The device's language");
    cli.add_option("--seed", options.seed, "Seeds the random numbers");
    cli.add_option("--time", options.time, "The device's clock at the start, in Unix seconds");
    cli.add_option("--server", options.server, "The game server's address");
}

void serve(playtest::Session& session) {
    for (std::string line; std::getline(std::cin, line);) {
        // Flushed for each line, since the sender may wait for the answer before it writes the
        // next command.
        std::cout << playtest::runCommand(session, line) << '\n' << std::flush;
    }
    // The end of the input stands for leaving the game.
    session.system(engine::SystemEvent::Exit);
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    CLI::App cli("Runs Fennimax without a window, by commands read from standard input.");
    declareOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too; exit prints the text and returns 0. Real
        // parsing errors go on to the outer handler.
        return cli.exit(help);
    }
    options.assets = platform::findAssets();
    playtest::Session session(options);
    serve(session);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
