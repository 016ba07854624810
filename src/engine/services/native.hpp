#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Dialog {
    std::string title;
    std::string message;
    /// With a text field, the last one confirms.
    std::vector<std::string> buttons{"OK"};
    bool hasTextField = false;
};

struct DialogAnswer {
    std::size_t button = 0;
    std::string text;
};

/// An app as the stores know it.
struct StoreEntry {
    std::string storeId;
    std::string androidPackage;
    std::vector<std::string> androidStores;
    /// For platforms without a store of their own.
    std::string webPage;
};

/// A mail that the player may send.
struct Mail {
    /// Empty for the player to fill in.
    std::string recipient;
    std::string subject;
    std::string body;
    /// None when empty.
    std::filesystem::path attachment;
};

/// What a phone's system does for an app. Guard callbacks with their owner.
class Native {
public:
    using OnAnswer = std::function<void(const DialogAnswer&)>;

    virtual ~Native() = default;

    /// Dialogs queue up, and the game gets no input while one is open. `onAnswer` may be empty.
    virtual void showDialog(Dialog dialog, OnAnswer onAnswer) = 0;
    void alert(std::string title, std::string message) {
        showDialog({std::move(title), std::move(message)}, {});
    }
    virtual void setActivityIndicator(bool shown) = 0;
    /// Opens the mail composer. Nothing is sent unless the player sends it.
    virtual void showMail(const Mail& mail) = 0;

    // Each reports whether anything was opened. The player's return is a resume event.
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool showRatePopup(const StoreEntry& app) = 0;
    virtual bool showStorePopup(const StoreEntry& app) = 0;

    /// `onToken` never runs when the player or the platform refuses.
    virtual void registerForPush(const std::string& projectNumber,
                                 std::function<void(const std::string& token)> onToken) = 0;
    virtual void setBadgeNumber(int number) = 0;

    /// The game's language, as a two-letter code, for the words that the system itself shows.
    virtual void setLanguage(const std::string& code) = 0;
};

}  // namespace engine
