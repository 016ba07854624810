#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/lifetime.hpp"
#include "engine/services/device.hpp"
#include "engine/services/social_network.hpp"
#include "platform/services/answer_queue.hpp"
#include "platform/services/local_native.hpp"

namespace server {
class Server;
}

namespace platform {

struct Account;

/// Makes the secret of each new account.
using SecretMaker = std::function<std::string()>;

/// The desktop's social network: the graph of the game's own server. Its dialogs speak the game's
/// language.
class ServerNetwork : public engine::SocialNetwork {
public:
    /// With an empty `address` the first login starts a server inside this process, whose threads
    /// read the device's clock. New accounts get random secrets unless `newSecret` is given.
    ServerNetwork(engine::Http& http, LocalNative& native, AnswerQueue& answers,
                  engine::Device device, std::string address, SecretMaker newSecret = {});
    ~ServerNetwork() override;

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Listener listener) override;
    void logout() override;
    void request(engine::GraphRequest request) override;
    void showDialog(const std::string& name, const engine::Parameters& parameters) override;
    std::string serverAddress() const override { return address_; }

private:
    using OnBody = std::function<void(std::optional<std::string>)>;

    void askName(const std::string& prompt);
    void nameAnswered(const engine::DialogAnswer& answer);
    void openSession(const Account& account);
    void explainFailure(const std::exception& error);
    void endLogin(engine::SessionEvent::Kind outcome);
    void invite(const engine::Parameters& parameters);
    void askToPost(const engine::Parameters& parameters);
    void posted(const std::optional<std::string>& reply);
    void send(engine::GraphRequest request, std::string bearer, OnBody onBody);
    void report(const engine::SocialEvent& event) const;

    engine::Http& http_;
    LocalNative& native_;
    AnswerQueue& answers_;
    engine::Device device_;
    std::string address_;
    SecretMaker newSecret_;
    std::unique_ptr<server::Server> ownServer_;
    Listener listener_;
    std::string token_;
    bool loggingIn_ = false;
    int dialogs_ = 0;
    engine::Lifetime lifetime_;
};

}  // namespace platform
