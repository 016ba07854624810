#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/social.hpp"
#include "engine/owner.hpp"
#include "engine/services/social_network.hpp"
#include "online/documents.hpp"
#include "online/game_server.hpp"
#include "online/level_ranking.hpp"

namespace data {
class Database;
}

namespace online {

struct Friends;
struct Profile;

/// The settings of the build that online play needs.
struct Settings {
    std::string appId;         ///< The game's id at the social network.
    std::string tournamentId;  ///< The weekly tournament's object in the social graph.
};

/// The run-wide state of social play that scenes read and set.
struct Facebook {
    /// The player is logged in during this run. Only the listener sets it.
    bool my_login = false;
    /// A failed graph request raises an alert. Levels and matches turn it off, the map turns it on.
    bool allert_on = true;
    /// A level or a match is being played, so the upload loop waits.
    bool sincronizza_band = false;
};

/// The mode choice's part in a login. An outcome runs at most one of the two functions.
struct LoginScreen {
    /// The login is automatic, and the buttons wait off-screen for it.
    bool attesaLogin = false;
    /// The automatic login came to nothing: bring the buttons in, with the tournament locked.
    std::function<void()> mostraTasti;
    /// The player is logged in.
    std::function<void()> sbloccaTorneo;
};

/// All of the game's talk with the social network and the game server; one for the whole run.
///
/// It stores what the replies bring, raises their alerts and works the activity indicator, whatever
/// scene is showing. A scene's own callback runs later, from the event loop, and only while the
/// lifetime given with it lasts.
class Online {
public:
    Online(engine::Runtime& runtime, data::Database& db, Settings settings);

    Facebook facebook;
    /// Set when the push registration arrives; sent along with the next login.
    std::optional<PushRegistration> push;

    // The session

    /// Logs in, registers the player and stores his profile and picture. Shows the activity
    /// indicator unless the login is automatic.
    void login(const engine::Lifetime& scene, LoginScreen screen);
    /// Asks for the logout; `my_login` falls when the network reports it.
    void logout();
    /// `my_log_out`: what the settings page does when a logout is reported.
    void onLogout(const engine::Lifetime& page, std::function<void()> dimControl);

    // Friends

    /// Brings the friends, their figures and pictures and last week's winner into the database,
    /// then runs `myFunct` once. It replaces the function of an earlier call that has not run yet,
    /// and stays in waiting when the sync fails.
    void syncFriends(const engine::Lifetime& hub, std::function<void()> myFunct);
    /// Opens the network's invitation dialog.
    void inviteFriends();
    /// Where a player's picture is, if it has been downloaded.
    std::filesystem::path photoFile(const std::string& id) const { return documents_.photo(id); }

    // The tournament

    /// Asks for the server's Unix time. Any outcome hides the activity indicator. The time is
    /// wanted even if the hub has gone by then, so pass the owner of the run's clock.
    void fetchTime(const engine::Lifetime& clock, std::function<void(std::int64_t)> onTime);
    /// Challenges a friend; `onSent` runs when the server has taken it, an alert when not.
    void sendChallenge(const engine::Lifetime& hub, const std::string& friendId, int tema,
                       std::function<void()> onSent);
    /// Polls the player's matches after 200 ms and every 10 s while `list` lasts. Each reply is
    /// merged, won matches are posted and the app's badge is set; then `onMerged` gets that number.
    void pollMatches(engine::Owner& list, std::function<void(int badge)> onMerged);
    /// Requests received, and accepted matches that the player has still to play.
    int challengeBadge() const;
    /// Puts `challengeBadge` on the app's icon and returns it.
    int updateAppBadge();
    /// The first call sends what the server lacks, such as an acceptance
    /// (`Database::acceptMatch`), and so again every 10 s for the rest of the run.
    void startUploadLoop();
    /// The end of a match: stores the score, posts `won_against` if it wins, and uploads it. When
    /// it cannot be stored, an alert says so and the result is false.
    bool finishMatch(std::int64_t partita, data::Side side, int score);
    /// Posts the `win` action. The prize itself is `Database::collectWeeklyPrize`.
    void postTournamentWin(int points);

    // Levels. `level` is a level record's `file`. None of these does anything while logged out.

    /// At a level's start: fetches everyone's results on it, for `finishLevel`.
    void requestLevelResults(const std::string& level);
    /// At its end: posts the play (and a record that the graph lacks) when automatic posting is
    /// on, and returns the rows of the friends' panel, best first.
    std::vector<LevelRow> finishLevel(const LevelPlay& play);
    /// The share button: posts the `complete` action.
    void postLevel(const std::string& level, std::int64_t points, int stars);

private:
    void ascoltaFacebook(const engine::SocialEvent& event);
    void sessionChanged(const engine::SessionEvent& event);
    void graphAnswered(const engine::GraphReply& reply);
    void graphFailed();
    /// True when the mode choice was waiting for an automatic login.
    bool giveUpAutomaticLogin();
    void profileArrived(const Profile& profile);
    void registraUtente(const Profile& profile, GameServer::OnAnswer onAnswer);
    void loginFatto(const Profile& profile);

    void requestProfiles(const std::string& path);
    void sincronizzaAmici(std::vector<Profile> profiles);
    void friendsArrived(const std::vector<Profile>& profiles, const Answer& answer);
    void downloadFriendPhotos(const std::vector<Profile>& profiles, const Friends& friends);
    void downloadPhoto(const std::string& id, const std::string& url, std::function<bool()> store);

    bool mergeMatches(const std::string& me, const std::string& reply);
    void sincP();
    void upload(const data::MatchUpload& result);
    void postWonAgainst(const data::Partita& partita, const std::string& me);

    void storeLevelActions(const std::string& id, const std::string& reply);

    void setBusy(bool busy);
    /// The alert for an answer of the game server that was not the one hoped for.
    void alertServerFailure(const Answer& answer);

    engine::Runtime& runtime_;
    data::Database& db_;
    Settings settings_;
    Documents documents_;
    GameServer server_;

    LoginScreen screen_;
    std::string my_token;
    std::function<void()> myFunct;
    std::function<void()> my_log_out;
    bool fatto_sinc = false;

    engine::Owner run_;
};

}  // namespace online
