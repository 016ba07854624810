#pragma once

#include <optional>
#include <string>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "game/loading.hpp"
#include "game/settings.hpp"
#include "online/online.hpp"

namespace game {

/// The player's saved game on the device. Throws data::DatabaseError when it cannot be used.
data::Database openDatabase(const engine::Device& device);

/// What lives for the whole run.
class Game {
public:
    /// Opens the database, unless it comes `opened`. Throws data::DatabaseError when it cannot be
    /// used.
    Game(engine::Runtime& runtime, Settings settings,
         std::optional<data::Database> opened = std::nullopt);

    engine::Runtime& runtime;
    const Settings settings;
    data::Database db;
    online::Online online;
    Loading& loading;

    const std::string& sysPlatform() const { return runtime.device().platformName; }
    /// "Android" and "Win" share their game service, its identifiers and their sound files.
    bool androidServices() const { return sysPlatform() == "Android" || sysPlatform() == "Win"; }

    /// Starts the menu music, unless it is switched off or already playing.
    void playThemeSong();
    /// The same, whatever the switch says.
    void loopThemeSong();
    /// Stops the menu music; it starts again from its beginning.
    void stopThemeSong();

    /// Sends the total points and the best shot over all levels to the game service.
    void submitHighScores();

    /// Tells the player that a write failed.
    void alertNotSaved();

    /// Tells the platform the saved language, which its own dialogs then speak.
    void tellLanguage();

    /// Tells the player that the saved game cannot build what he asked for.
    void alertCannotOpen();
};

}  // namespace game
