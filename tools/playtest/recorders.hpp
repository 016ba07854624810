#pragma once

#include <string>
#include <vector>

#include "engine/services/game_network.hpp"
#include "engine/services/native.hpp"
#include "engine/services/social_network.hpp"
#include "playtest/look.hpp"

namespace playtest {

/// Stands before a service and writes down what the game asks of it.
template <class Service>
class Recorder : public Service {
public:
    Recorder(const char* name, Service& service, std::vector<Call>& calls)
        : name_(name), service_(service), calls_(calls) {}

protected:
    /// Hands back the service, for the call to be passed on.
    Service& record(const char* call, std::vector<Call::Argument> args = {}) {
        calls_.push_back({name_, call, std::move(args)});
        return service_;
    }
    /// Hands back the service for a call that is not written down.
    Service& service() { return service_; }
    const Service& service() const { return service_; }

private:
    const char* name_;
    Service& service_;
    std::vector<Call>& calls_;
};

class RecordedNative : public Recorder<engine::Native> {
public:
    using Recorder::Recorder;

    void showDialog(engine::Dialog dialog, OnAnswer onAnswer) override;
    void setActivityIndicator(bool shown) override;
    void showMail(const engine::Mail& mail) override;
    bool openUrl(const std::string& url) override;
    bool showRatePopup(const engine::StoreEntry& app) override;
    bool showStorePopup(const engine::StoreEntry& app) override;
    void registerForPush(const std::string& projectNumber,
                         std::function<void(const std::string& token)> onToken) override;
    void setBadgeNumber(int number) override;
    /// Passed on unwritten: every run makes it, and it asks the system for nothing.
    void setLanguage(const std::string& code) override { service().setLanguage(code); }
};

class RecordedGameNetwork : public Recorder<engine::GameNetwork> {
public:
    using Recorder::Recorder;

    void init(const std::string& provider, std::function<void(bool ok)> onStarted) override;
    void login(bool userInitiated) override;
    void setHighScore(const std::string& board, std::int64_t score) override;
    void loadAchievements(OnAchievements onLoaded) override;
    void unlockAchievement(const engine::AchievementUnlock& unlock) override;
    void showLeaderboards() override;
    void showAchievements() override;
};

/// Parameters are written as "name=value", but for those that hold a token or a secret.
class RecordedSocialNetwork : public Recorder<engine::SocialNetwork> {
public:
    using Recorder::Recorder;

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Listener listener) override;
    void logout() override;
    void request(engine::GraphRequest request) override;
    void showDialog(const std::string& name, const engine::Parameters& parameters) override;
    std::string serverAddress() const override { return service().serverAddress(); }
};

}  // namespace playtest
