/*
 * Gives the menu tests a shared fixture that enters a scene and lets it settle, reaches the mode
 * choice with its first card already marked as done, and logs a player in through the on-screen
 * button.
 */
#pragma once

#include "tests/support/screen_test.hpp"

namespace scenes {

inline const std::string kThemeSong = "fennimax_theme_song.mp3";

class FrontDoor : public ScreenTest {
protected:
    /// Builds the scene and lets it come to rest.
    void open(const std::string& scene) {
        session().enter(scene);
        session().wait(400ms);
    }

    bool musicPlays() { return session().runtime().audio().busy(engine::Audio::kMusicChannel); }

    void openModeChoice() {
        ASSERT_TRUE(game().db.markTutorialDone(1));
        open("level_select");
    }

    // Waits for the login flag first, then for the scene to settle, so callers can tap straight
    // away.
    void logIn() {
        openModeChoice();
        session().tapText("Login with FACEBOOK");
        session().answer("Ada");
        ASSERT_TRUE(session().waitUntil([&] { return game().online.facebook.my_login; }));
        session().wait(600ms);
    }
};

}  // namespace scenes
