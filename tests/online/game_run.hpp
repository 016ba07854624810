/*
 * Sets up one run of the game without a screen, with a fixed clock, a local social network and a
 * real database, and gives tests short ways to act and look. Callbacks add words to one string,
 * which look returns together with the open dialogs and then clears. Time passes only inside wait,
 * which delivers queued answers and steps the runtime.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "online/online.hpp"
#include "platform/services/local_native.hpp"
#include "platform/social/server_network.hpp"
#include "tests/support/idle_services.hpp"

namespace online {

using namespace std::chrono_literals;

inline constexpr std::int64_t kThisWeek = 600 * data::kWeekSeconds;
// The present is 1000 seconds into a week that began a whole number of weeks after the epoch, well
// clear of either boundary.
inline constexpr std::int64_t kNow = data::kWeekEpoch + kThisWeek + 1000;

// Refuses to open addresses, rating prompts and store pages, so a test never leaves the process;
// the dialogs stay as LocalNative has them.
struct Dialogs : platform::LocalNative {
    using LocalNative::LocalNative;
    bool openUrl(const std::string&) override { return false; }
    bool showRatePopup(const engine::StoreEntry&) override { return false; }
    bool showStorePopup(const engine::StoreEntry&) override { return false; }
};

/// One run of the game without a screen, on the desktop's social network.
struct GameRun {
    // Members are built in the order they are declared below, not in the order of this list. Each
    // must therefore stand after those it is given: native after answers, network after native,
    // and runtime after network.
    GameRun(const std::filesystem::path& folder, engine::Http& http, const std::string& address)
        : device{.documents = folder, .unixTime = [] { return kNow; }},
          native(folder, answers),
          network(http, native, answers, device, address),
          runtime({device, unused, unused, http, native, unused, network}, {568, 320}, 1),
          db(folder / data::kDatabaseFile, ASSETS_DIR "/content") {}

    void startLogin(bool automatic = false) {
        online.login(*scene, {.attesaLogin = automatic,
                              .mostraTasti = [this] { shown += "locked;"; },
                              .sbloccaTorneo = [this] { shown += "unlocked;"; }});
    }

    void typeName(const std::string& name) { native.dialogs().answer({.button = 1, .text = name}); }

    void syncFriends() {
        online.syncFriends(*scene, [this] { shown += "synced;"; });
    }

    void pollMatches() {
        online.pollMatches(*scene,
                           [this](int badge) { shown += "badge " + std::to_string(badge) + ";"; });
        wait(200ms);
    }

    // Ends the present owner and puts a new one in its place. Work tied to the old one must no
    // longer call back.
    void leaveScene() { scene.emplace(runtime); }

    void wait(engine::Millis time) {
        for (const auto end = runtime.now() + time; !engine::reached(runtime.now(), end);) {
            // Delivers before each step, so an answer queued during one frame is handled in the
            // next.
            answers.deliver();
            runtime.step();
        }
    }

    /// What the scene was told and which dialogs opened since the last call, which closes them.
    std::string look() {
        // Closing a dialog can bring up another, so the current one is read afresh each time until
        // none is left.
        while (const engine::Dialog* dialog = native.dialogs().current()) {
            shown += dialog->title + ": " + dialog->message + ";";
            native.dialogs().answer({});
        }
        return std::exchange(shown, {});
    }

    engine::Device device;
    support::IdleServices unused;
    platform::AnswerQueue answers;
    Dialogs native;
    platform::ServerNetwork network;
    engine::Runtime runtime;
    data::Database db;
    Online online{runtime, db, {.appId = "app", .tournamentId = "77"}};
    // Declared after runtime and online, so it is destroyed before them.
    std::optional<engine::Owner> scene{runtime};
    std::string shown;
};

}  // namespace online
