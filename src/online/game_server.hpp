#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language.hpp"
#include "data/social.hpp"
#include "engine/lifetime.hpp"
#include "engine/services/social_network.hpp"

namespace engine {
class Runtime;
}

namespace online {

/// `token`, `device` and `t_device` of a push registration.
struct PushRegistration {
    std::string token;
    std::string device;
    int t_device = 1;  ///< 2 on Android.
};

/// What came of a request to the game server.
struct Answer {
    bool arrived = false;
    /// Empty unless the HTTP status was a success.
    std::string text;

    /// The server has done what was asked.
    bool confirms() const { return text == "1"; }
};

/// The six requests to the game server. Answers end with this object.
class GameServer {
public:
    using OnAnswer = std::function<void(const Answer&)>;

    explicit GameServer(engine::Runtime& runtime) : runtime_(runtime) {}

    /// The social login's token, which every request bears from now on so that the server knows
    /// who sends it; empty after a logout.
    void setLogin(std::string token) { token_ = std::move(token); }

    void registerUser(const std::string& id, const std::string& name,
                      const std::optional<PushRegistration>& push, data::Language language,
                      OnAnswer onAnswer);
    void getFriends(const std::vector<std::string>& ids, OnAnswer onAnswer);
    /// The same at the root path, where the first server had it.
    void getOlderFriends(const std::vector<std::string>& ids, OnAnswer onAnswer);
    void getTime(OnAnswer onAnswer);
    void getMatches(const std::string& me, OnAnswer onAnswer);
    void challenge(const std::string& me, const std::string& friendId, int tema, OnAnswer onAnswer);
    void uploadMatch(const data::MatchUpload& result, OnAnswer onAnswer);

private:
    /// The query's values are encoded already.
    void post(std::string_view endpoint, const engine::Parameters& query, OnAnswer onAnswer,
              std::string_view folder = "/zentorra/");

    engine::Runtime& runtime_;
    std::string token_;
    engine::Lifetime lifetime_;
};

}  // namespace online
