/*
 * Logs the player in at the social network, reads the profile and the friends from the graph, asks
 * the game server for the friends' figures and stores what comes back. Events enter at listen,
 * which sorts them by kind, and answered sorts graph replies by the path that was asked.
 * friendsArrived sends the ids to the server; reported stores the reply and fetches the pictures
 * that changed. logIn comes first, since it installs both the listener and the screen's functions.
 */
#include "online/friends_ranking.hpp"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "engine/services/native.hpp"
#include "online/protocol.hpp"
#include "online/replies.hpp"

namespace online {
namespace {

// In bytes, 1 MiB (1048576); a longer reply is never parsed by pagesFriends and counts as having
// no next page.
constexpr std::size_t kMaxReply = 1 << 20;

/// The friends' answer says where its next page is.
bool pagesFriends(const std::string& reply) {
    if (reply.size() > kMaxReply) return false;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next check.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object()) return false;
    const auto paging = json.find("paging");
    if (paging == json.end() || !paging->is_object()) return false;
    const auto next = paging->find("next");
    return next != paging->end() && next->is_string() &&
           next->get<std::string>().find("friends") != std::string::npos;
}

// Calling an empty std::function throws, so each screen function goes through this test.
template <class Show, class... Args>
void tell(const Show& show, const Args&... args) {
    if (show) show(args...);
}

}  // namespace

FriendsRanking::FriendsRanking(engine::Runtime& runtime, data::Database& db, std::string appId)
    : runtime_(runtime),
      db_(db),
      appId_(std::move(appId)),
      documents_(runtime.device().documents),
      server_(runtime) {}

// The captured self keeps this object alive for as long as the network holds the listener, so the
// object must already be owned by a shared_ptr. The screen is set before the login, so that even
// an immediate event finds the new functions.
void FriendsRanking::logIn(RankingScreen screen) {
    screen_ = std::move(screen);
    runtime_.socialNetwork().login(
        appId_, {"publish_stream", "user_photos", "friends_photos"},
        [self = shared_from_this()](const engine::SocialEvent& event) { self->listen(event); });
}

// The indicator shown here goes off at the next session event or graph reply, whichever comes
// first.
void FriendsRanking::requestProfile() {
    setBusy(true);
    runtime_.socialNetwork().request(
        {kProfilePath, engine::HttpMethod::Get, {{"fields", "id, name, picture"}}});
}

// Asks for the same fields as the profile, so that readProfiles can read both answers.
void FriendsRanking::requestFriends() {
    runtime_.socialNetwork().request(
        {kFriendsPath, engine::HttpMethod::Get, {{"fields", "id, name, picture"}}});
}

std::filesystem::path FriendsRanking::profilePhoto() const {
    return runtime_.device().documents / "profile.jpg";
}

void FriendsRanking::listen(const engine::SocialEvent& event) {
    using enum engine::SessionEvent::Kind;
    if (const auto* session = std::get_if<engine::SessionEvent>(&event)) {
        // The login may be another scene's, whose spinner waits for it; asking again shows it anew.
        setBusy(false);
        // The server answers only for the player whose login a request bears.
        if (session->kind == LoggedIn || session->kind == LoggedOut)
            server_.setLogin(session->token);
        if (session->kind == LoggedIn) {
            std::fputs("LOGIN\n", stderr);
            tell(screen_.loggedIn);
        } else if (session->kind != LoggedOut) {
            // Neither outcome reaches the screen, and the server keeps the token it had.
            std::fputs(session->kind == Failed ? "LOGIN FAILED\n" : "LOGIN CANCELLED\n", stderr);
        }
    } else if (const auto* reply = std::get_if<engine::GraphReply>(&event)) {
        answered(*reply);
    }
}

void FriendsRanking::answered(const engine::GraphReply& reply) {
    setBusy(false);
    // A reply without a body ends here with no alert, as does the reply to a post.
    if (!reply.body || reply.request.method != engine::HttpMethod::Get) return;
    // Each answer is taken for what was asked, so that friends never pass for the profile.
    const std::string& path = reply.request.path;
    if (path == kProfilePath) {
        const auto profiles = readProfiles(*reply.body);
        if (profiles && !profiles->empty()) profileArrived(profiles->front());
    } else if (path == kFriendsPath && pagesFriends(*reply.body)) {
        if (const auto profiles = readProfiles(*reply.body)) friendsArrived(*profiles);
    }
}

void FriendsRanking::profileArrived(const Profile& profile) {
    // A failed store is only logged; the picture check and profileKnown still follow.
    if (!db_.storeLogin(profile.id, profile.name)) {
        std::fputs("The profile could not be saved\n", stderr);
    }
    const auto me = db_.get_me();
    if (me && profile.picture && me->foto != profile.picture) {
        // The URL is recorded only once the file is complete, so after a broken download it still
        // differs from foto and the next profile tries again.
        download(*profile.picture, profilePhoto(), [this, url = *profile.picture] {
            if (db_.setProfilePhoto(url)) tell(screen_.profilePhoto);
        });
    }
    tell(screen_.profileKnown);
}

// Needs a stored player. His id joins the list so that the server reports on him too: friends 7
// and 9 with player 4 are asked for as 7, 9, 4.
void FriendsRanking::friendsArrived(const std::vector<Profile>& profiles) {
    const auto me = db_.get_me();
    if (!me) return;
    std::vector<std::string> ids;
    for (const Profile& profile : profiles) ids.push_back(profile.id);
    ids.push_back(me->id);
    // The profiles are copied into the callback because the reference ends with this call, while
    // their pictures are needed when the server answers.
    server_.getOlderFriends(ids, [self = shared_from_this(), profiles](const Answer& answer) {
        self->reported(profiles, answer);
    });
}

void FriendsRanking::reported(const std::vector<Profile>& profiles, const Answer& answer) {
    setBusy(false);
    const auto friends = readFriends(answer.text);
    if (!friends) {
        // A reply that makes no sense changes nothing, and ends the refreshing like no reply.
        runtime_.native().alert("Error",
                                answer.arrived ? "Can't access the server" : kNoConnection);
        return;
    }
    // The raw reply is kept only after it has been read successfully, so a senseless one does not
    // overwrite the last good file.
    keepReply(documents_.friends(), answer.text);
    // Read before the store, so that the loop below compares with the pictures known before this
    // reply, whatever the store does to the rows.
    const std::vector<data::User> before = db_.get_users();
    if (!db_.storeFriends(friends->reports)) std::fputs("The friends could not be saved\n", stderr);

    // A picture is fetched when the graph gave one for the reported id and its URL differs from
    // the stored one. A friend not yet in the database has no earlier row, so his is fetched as
    // well.
    for (const data::FriendReport& report : friends->reports) {
        const auto profile = std::ranges::find(profiles, report.id, &Profile::id);
        if (profile == profiles.end() || !profile->picture) continue;
        const auto user = std::ranges::find(before, report.id, &data::User::id);
        if (user != before.end() && user->foto == profile->picture) continue;
        download(*profile->picture, documents_.photo(report.id),
                 [this, id = report.id, url = *profile->picture] {
                     if (db_.setFriendPhoto(id, url)) tell(screen_.friendPhoto, id, url);
                 });
    }
    // The rows do not wait for the pictures; each of those is announced separately through
    // friendPhoto.
    tell(screen_.friendsUpdated);
}

// Drops a failed download silently: onComplete runs only for a complete file. Callers capture this
// without owning it and rely on lifetime_ to end the callback with the object.
void FriendsRanking::download(const std::string& url, const std::filesystem::path& file,
                              std::function<void()> onComplete) {
    runtime_.http().download(lifetime_, url, file,
                             [onComplete = std::move(onComplete)](bool complete) {
                                 if (complete) onComplete();
                             });
}

void FriendsRanking::setBusy(bool busy) {
    runtime_.native().setActivityIndicator(busy);
}

}  // namespace online
