#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/lifetime.hpp"
#include "engine/services/social_network.hpp"

namespace engine {
class Runtime;
}

namespace online {

/// What the social-network script needs of the build and of the platform.
struct FaceSettings {
    std::string appId;
    /// Of the mail that carries each answer; empty for the player to fill in.
    std::string recipient;
    /// Where the answer is written for the mail to attach it.
    std::filesystem::path temporaryFolder;
    /// The game runs in a simulator, where the network cannot log in.
    bool simulator = false;
    bool ios = false;
    /// Shows a short notification; an alert when empty.
    std::function<void(const std::string& text)> newNotification;
};

/// The social-network script: calls that each log in first and act once the login is confirmed.
/// As a network it is a handle whose every login goes through the script and ends at its own
/// listener, with diagnostic alerts along the way; everything else passes to the platform's.
class Face : public engine::SocialNetwork {
public:
    /// A JSON text that decodes.
    using OnAnswer = std::function<void(const std::string& answer)>;
    /// "success" or "error".
    using OnInvited = std::function<void(const std::string& result)>;

    Face(engine::Runtime& runtime, FaceSettings settings);

    void FacePublishFeedGame(engine::Parameters parameters);
    void FacePublishFeed(engine::Parameters parameters);
    void FacePublishPhoto(engine::Parameters parameters);
    void FaceInviteFriends(engine::Parameters parameters, OnInvited onInvited);
    void FaceGetFriends(OnAnswer onAnswer);
    void FaceSingleSignon(OnAnswer onAnswer);
    void FaceLogout();

    /// First checks a stored token with the network. The listener given is not the one that
    /// hears the login: the script's own always is.
    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Listener listener) override;
    void logout() override;
    void request(engine::GraphRequest request) override;
    void showDialog(const std::string& name, const engine::Parameters& parameters) override;
    std::string serverAddress() const override;

    /// The file that each answer is written to.
    std::filesystem::path answerFile() const;

private:
    enum class Action {
        PublishFeed = 1,
        PublishPhoto,
        GetFriends,
        InviteFriends,
        SingleSignon,
        PublishFeedGame
    };

    /// What the next confirmed login does. Each call sets only what it takes.
    struct Pending {
        std::optional<Action> action;
        engine::Parameters parameters;
        OnAnswer onAnswer;
        OnInvited onInvited;
    };

    void call(Action action, std::vector<std::string> permissions = {});
    void logIn(const std::string& appId, const std::vector<std::string>& permissions);
    void checkedToken(const std::string& appId, const std::vector<std::string>& permissions,
                      const std::optional<engine::HttpReply>& reply);
    void plainLogin(const std::string& appId, const std::vector<std::string>& permissions);

    void listen(const engine::SocialEvent& event);
    void sessionChanged(const engine::SessionEvent& event);
    void answered(const engine::GraphReply& reply);
    void dialogEnded(const engine::DialogReply& reply);
    void perform();

    void alert(const std::string& title, const std::string& message);
    void setBusy(bool busy);

    engine::Runtime& runtime_;
    engine::SocialNetwork& network_;
    FaceSettings settings_;
    std::string access_token;
    Pending pending_;
    /// The action under way, and whom it answers.
    Pending performed_;
    engine::Lifetime lifetime_;
};

}  // namespace online
