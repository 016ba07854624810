/*
 * Implements six service interfaces in one object, so that the engine can run without pictures,
 * sound or network. Questions get a fixed answer at once, while requests that carry a callback
 * drop it uncalled. The object keeps no state, so the order of calls makes no difference.
 */
#pragma once

#include "engine/services/game_network.hpp"
#include "engine/services/http.hpp"
#include "engine/services/media.hpp"
#include "engine/services/native.hpp"
#include "engine/services/services.hpp"
#include "engine/services/social_network.hpp"
#include "engine/services/speaker.hpp"

namespace support {

/// A platform that shows nothing and never answers. Every byte of a text is half its size wide.
class IdleServices : public engine::Media,
                     public engine::Speaker,
                     public engine::Http,
                     public engine::Native,
                     public engine::GameNetwork,
                     public engine::SocialNetwork {
public:
    static constexpr engine::Millis kSoundLength{500};

    // The same object serves as each of the six, so it must outlive the Services handed out here.
    engine::Services all() { return {{}, *this, *this, *this, *this, *this, *this}; }

private:
    using PicturePtr = std::shared_ptr<const engine::Picture>;

    // Gives a null pointer. The overrides are private, so callers reach them through the
    // interfaces, which are public bases.
    PicturePtr picture(std::string_view) override { return {}; }
    PicturePtr photo(const std::filesystem::path&) override { return {}; }
    float textWidth(const engine::Font& font, std::string_view line) override {
        // size() counts bytes: at size 20, "abc" is 30 wide, and a single letter that takes two
        // bytes in UTF-8 is 20.
        return font.size / 2 * static_cast<float>(line.size());
    }

    // Any name gives the same 500 ms, so timing that follows a sound's length stays predictable.
    std::optional<engine::Millis> load(std::string_view) override { return kSoundLength; }
    void play(int, std::string_view, float) override {}
    bool loop(int, std::string_view, float) override { return true; }
    void stop(int) override {}
    void rewind(int) override {}
    void setVolume(int, float) override {}

    // Not even a failure is reported, so code that waits for the reply goes on waiting.
    void startRequest(engine::HttpRequest, OnReply) override {}
    void startDownload(std::string, std::filesystem::path, OnDownloaded) override {}

    void showDialog(engine::Dialog, OnAnswer) override {}
    void setActivityIndicator(bool) override {}
    void showMail(const engine::Mail&) override {}
    bool openUrl(const std::string&) override { return false; }
    bool showRatePopup(const engine::StoreEntry&) override { return false; }
    bool showStorePopup(const engine::StoreEntry&) override { return false; }
    void registerForPush(const std::string&, std::function<void(const std::string&)>) override {}
    void setBadgeNumber(int) override {}
    void setLanguage(const std::string&) override {}

    void init(const std::string&, std::function<void(bool)>) override {}
    void login(bool) override {}
    void setHighScore(const std::string&, std::int64_t) override {}
    void loadAchievements(OnAchievements) override {}
    void unlockAchievement(const engine::AchievementUnlock&) override {}
    void showLeaderboards() override {}
    void showAchievements() override {}

    // Shares its name with the game network's login; the parameters tell the two interfaces'
    // methods apart, as with showDialog.
    void login(const std::string&, const std::vector<std::string>&, Listener) override {}
    void logout() override {}
    void request(engine::GraphRequest) override {}
    void showDialog(const std::string&, const engine::Parameters&) override {}
    std::string serverAddress() const override { return {}; }
};

}  // namespace support
