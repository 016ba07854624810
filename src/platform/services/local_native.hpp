#pragma once

#include <filesystem>

#include "engine/services/native.hpp"
#include "platform/services/answer_queue.hpp"
#include "platform/services/dialog_queue.hpp"
#include "platform/services/stand_in_words.hpp"

namespace platform {

/// The native services that need no screen. A platform adds the ways out of the game (links and
/// stores) and shows the state that is kept here.
class LocalNative : public engine::Native {
public:
    LocalNative(std::filesystem::path dataDir, AnswerQueue& answers)
        : dataDir_(std::move(dataDir)), answers_(answers) {}

    void showDialog(engine::Dialog dialog, OnAnswer onAnswer) override;
    void setActivityIndicator(bool shown) override { activityShown_ = shown; }
    /// Asks the player; a mail that he sends is put in the data folder's outbox.
    void showMail(const engine::Mail& mail) override;
    /// Answers with a token that is kept in the data folder.
    void registerForPush(const std::string& projectNumber,
                         std::function<void(const std::string& token)> onToken) override;
    void setBadgeNumber(int number) override { badgeNumber_ = number; }
    /// English until the game says otherwise.
    void setLanguage(const std::string& code) override { language_ = code; }

    /// The game's language, which every stand-in of this platform speaks.
    const std::string& language() const { return language_; }
    const StandInWords& words() const { return standInWords(language_); }

    DialogQueue& dialogs() { return dialogs_; }
    const DialogQueue& dialogs() const { return dialogs_; }
    bool activityShown() const { return activityShown_; }
    int badgeNumber() const { return badgeNumber_; }

private:
    bool putInOutbox(const std::string& text) const;

    std::filesystem::path dataDir_;
    AnswerQueue& answers_;
    DialogQueue dialogs_;
    bool activityShown_ = false;
    int badgeNumber_ = 0;
    std::string language_ = "en";
};

}  // namespace platform
