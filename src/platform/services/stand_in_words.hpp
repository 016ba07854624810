#pragma once

#include <string_view>

namespace platform {

/// What the desktop's stand-ins for a phone's own dialogs say, in one language.
struct StandInWords {
    // The game service.
    const char* leaderboards;
    const char* noScores;
    const char* achievements;
    const char* noAchievements;
    /// Holds "{}" for the number earned.
    const char* earned;

    // The stores and the browser.
    const char* rateTitle;
    const char* noStoreToRate;
    const char* storeTitle;
    const char* noStore;
    const char* openPage;
    const char* notNow;
    const char* open;
    const char* error;
    const char* noBrowser;

    // The mail composer.
    const char* mail;
    const char* to;
    const char* subject;
    const char* attached;
    const char* cancel;
    const char* send;
    const char* notInOutbox;

    // The login to the game's own server, and its dialogs.
    const char* login;
    const char* chooseName;
    const char* ownServer;
    const char* badName;
    const char* loginFailed;
    const char* inviteFriends;
    const char* friendsJoin;
    const char* onlyHere;
    const char* postToFeed;
    const char* post;
};

/// In the language of a two-letter code; in English for one that the game does not speak.
const StandInWords& standInWords(std::string_view language);

}  // namespace platform
