/*
 * Runs the game on the desktop. The command line is parsed into `Options`, from which come the
 * settings, the device, the window and at last the game, while the database opens on a thread of
 * its own. Standard exceptions that get as far as `main` end as one line on stderr and a failing
 * exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/url.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/services/device.hpp"
#include "platform/services/folders.hpp"
#include "platform/services/memory.hpp"
#include "platform/services/screen_size.hpp"
#include "startup/app.hpp"
#include "startup/config.hpp"
#include "startup/scene_entry.hpp"

namespace {

struct Options {
    std::string dataDir;
    std::string size = "1136x640";
    bool fullscreen = false;
    std::string device = "Linux";
    std::optional<std::string> scene;
    std::optional<std::string> server;
};

// CLI11 takes an empty string as a pass and any other as the reason to refuse the value.
std::string checkAddress(const std::string& address) {
    return engine::isWebAddress(address) ? "" : address + " is not an http or https address";
}

// The parser keeps references to the fields of `options` and writes to them in `parse`, so the
// object must stay in place until then. A field whose option is not given keeps its default.
void describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "fennimax " FENNIMAX_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for the player's files; by default in the XDG data home")
        ->option_text("DIR");
    app.add_option("--size", options.size, "Size of the window; by default " + options.size)
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--device", options.device, "Behave as on iPhone, iPad, Android, Win or Linux")
        ->check(CLI::IsMember(platform::deviceNames()))
        ->option_text("NAME");
    app.add_option("--scene", options.scene,
                   "Skip the splash and start in this scene, such as \"riodejaneiro id=5\"")
        ->option_text("\"NAME [FIELD=VALUE...]\"");
    app.add_option("--server", options.server, "Address of a shared game server")
        ->check(checkAddress)
        ->option_text("URL");
    app.footer(
        "With --scene, trailing FIELD=VALUE words set what the scene reads as it starts: id,\n"
        "tema, t and id_partita (numbers), aiuto (0 or 1), me (1 or 2), scene, and last_stars\n"
        "and last_stars2 (like 0,1,0). The rest, blanks and all, is the scene's name.");
}

void runGame(const Options& options) {
    // A mistyped field is refused before a window opens.
    const auto entry =
        options.scene ? std::optional(startup::readSceneEntry(*options.scene)) : std::nullopt;
    platform::returnLargeBlocks();
    const engine::Size size = platform::parseScreenSize(options.size);
    const auto assets = platform::findAssets();
    game::Settings settings = game::loadSettings(assets);
    // An address from the command line wins over the one in the settings. It has to be settled
    // here, as both the desktop and the game are given it further down.
    settings.serverAddress = options.server.value_or(settings.serverAddress);
    // The database task holds a reference to this. Should the window fail to open, the future,
    // declared later, is destroyed first and waits for the task, so the device outlasts it.
    const engine::Device device = platform::makeDevice(
        options.device,
        options.dataDir.empty() ? platform::defaultDataDir().string() : options.dataDir, assets);
    // Seeded on another core while this one opens the window and starts its driver.
    auto database = std::async(std::launch::async, [&] { return game::openDatabase(device); });

    platform::Window window({"Fennimax", assets / "icon.png", size, options.fullscreen});
    // The window's real pixels count here, not the size asked for, which full screen need not keep
    // to.
    const startup::DisplayConfig display = startup::config(device.model, window.pixels());
    platform::Desktop desktop(window, {device, display.imageSuffix, settings.serverAddress});

    // An error in the database task is thrown again by `get`, on this thread, and so reaches
    // `main`.
    startup::App app(desktop.services(), display.content, settings, std::random_device{}(),
                     database.get());
    if (entry) app.enter(entry->scene, entry->fields);

    // Only the map zooms; elsewhere the wheel's fingers would pass for a swipe.
    desktop.run(app.runtime(), [&] { return app.runtime().scenes().currentName() == "mappa"; });
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Fennimax: flick the ball into the goal, all around the world.", "fennimax");
    describe(app, options);
    // Help and version requests arrive as CLI::Success and end the run normally. Other parse
    // errors pass this handler by and are printed by the outer one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    }
    runGame(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fennimax: {}\n", error.what());
    return EXIT_FAILURE;
}
