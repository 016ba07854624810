/*
 * Brings the player's friends into the database in steps, where one answer starts the next: the
 * ids of the profiles go to the game server, its reports are stored, and pictures with a changed
 * address are downloaded. The caller's continuation waits in `myFunct` until the reports have been
 * dealt with, while pictures may still be on their way.
 */
#include <algorithm>
#include <cstdio>
#include <utility>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "online/online.hpp"
#include "online/protocol.hpp"
#include "online/replies.hpp"

namespace online {

void Online::syncFriends(const engine::Lifetime& hub, std::function<void()> continuation) {
    // There is a single slot, so a second call before the reports arrive replaces the first
    // continuation.
    myFunct = hub.guard(std::move(continuation));
    requestProfiles(kFriendsPath);
}

void Online::inviteFriends() {
    runtime_.socialNetwork().showDialog(
        "apprequests", {{"message", "Join me in this game so we can callange eachother!"}});
}

void Online::sincronizzaAmici(std::vector<Profile> profiles) {
    setBusy(false);
    const auto me = db_.get_me();
    if (!me) return;

    std::vector<std::string> ids;
    for (const Profile& profile : profiles) ids.push_back(profile.id);
    // The player's own id goes along, so two friends make a request for three ids.
    ids.push_back(me->id);
    server_.getFriends(ids, [this, profiles = std::move(profiles)](const Answer& answer) {
        friendsArrived(profiles, answer);
        setBusy(false);
    });
}

void Online::friendsArrived(const std::vector<Profile>& profiles, const Answer& answer) {
    const auto friends = readFriends(answer.text);
    if (!friends) return alertServerFailure(answer);

    // Kept after parsing, so an unreadable reply leaves the earlier document alone.
    keepReply(documents_.friends(), answer.text);
    if (!db_.storeFriends(friends->reports, friends->winner)) {
        std::fputs("The friends could not be saved\n", stderr);
        // With nobody stored the hub would ask again at once, and never stop.
        if (db_.get_users().empty()) return;
    }
    downloadFriendPhotos(profiles, *friends);

    // Taken out first: the function may well put its successor into the slot.
    if (const auto continuation = std::exchange(myFunct, nullptr)) continuation();
}

void Online::downloadFriendPhotos(const std::vector<Profile>& profiles, const Friends& friends) {
    const std::vector<data::User> users = db_.get_users();
    for (const data::FriendReport& report : friends.reports) {
        const auto profile = std::ranges::find(profiles, report.id, &Profile::id);
        if (profile == profiles.end() || !profile->picture) continue;
        const auto user = std::ranges::find(users, report.id, &data::User::id);
        // A new address is stored once its download is complete, so a picture that failed still
        // differs here and is fetched again at the next synchronisation.
        if (user == users.end() || user->foto == profile->picture) continue;
        downloadPhoto(report.id, *profile->picture,
                      [this, id = report.id, url = *profile->picture] {
                          return db_.setFriendPhoto(id, url);
                      });
    }
}

void Online::downloadPhoto(const std::string& id, const std::string& url,
                           std::function<bool()> store) {
    runtime_.http().download(run_, url, documents_.photo(id), [store](bool complete) {
        if (complete && !store()) std::fputs("A picture's address could not be saved\n", stderr);
    });
}

}  // namespace online
