#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.hpp"
#include "engine/services/social_network.hpp"
#include "online/documents.hpp"
#include "online/game_server.hpp"

namespace data {
class Database;
}

namespace online {

struct Profile;

/// What the friends ranking shows. The scene guards each function, and may leave any empty.
struct RankingScreen {
    /// Logged in: the card can be built, or the profile asked for.
    std::function<void()> loggedIn;
    /// The profile is stored.
    std::function<void()> profileKnown;
    /// "profile.jpg" has arrived.
    std::function<void()> profilePhoto;
    /// `amici` holds what the server has just reported.
    std::function<void()> friendsUpdated;
    /// This friend's picture has arrived.
    std::function<void(const std::string& id, const std::string& foto)> friendPhoto;
};

/// The friends ranking's own talk with the social network and the first game server. Its login
/// displaces the live game's listener until the next login elsewhere, and it lasts as long as the
/// network keeps its listener: answers that come after the scene has gone still reach the database.
class FriendsRanking : public std::enable_shared_from_this<FriendsRanking> {
public:
    static constexpr const char* kProfilePath = "me/profile";

    FriendsRanking(engine::Runtime& runtime, data::Database& db, std::string appId);

    /// From now on the network's events come here.
    void logIn(RankingScreen screen);
    void requestProfile();
    void requestFriends();

    /// The player's picture.
    std::filesystem::path profilePhoto() const;

private:
    void listen(const engine::SocialEvent& event);
    void answered(const engine::GraphReply& reply);
    void profileArrived(const Profile& profile);
    void friendsArrived(const std::vector<Profile>& profiles);
    void reported(const std::vector<Profile>& profiles, const Answer& answer);
    void download(const std::string& url, const std::filesystem::path& file,
                  std::function<void()> onComplete);
    void setBusy(bool busy);

    engine::Runtime& runtime_;
    data::Database& db_;
    std::string appId_;
    Documents documents_;
    GameServer server_;
    RankingScreen screen_;
    engine::Lifetime lifetime_;
};

}  // namespace online
