#include "platform/services/local_native.hpp"

#include <fmt/core.h>

#include "engine/files.hpp"
#include "platform/services/device.hpp"

namespace platform {

void LocalNative::showDialog(engine::Dialog dialog, OnAnswer onAnswer) {
    dialogs_.push(std::move(dialog), std::move(onAnswer));
}

void LocalNative::showMail(const engine::Mail& mail) {
    std::string shown =
        fmt::format("To: {}\nSubject: {}\n\n{}", mail.recipient, mail.subject, mail.body);
    if (!mail.attachment.empty()) shown += "\n\nAttached: " + mail.attachment.filename().string();
    constexpr std::size_t kSend = 1;
    showDialog({.title = "Mail", .message = shown, .buttons = {"Cancel", "Send"}},
               [this, mail, shown](const engine::DialogAnswer& answer) {
                   if (answer.button != kSend) return;
                   std::string text = shown;
                   if (!mail.attachment.empty()) {
                       text += "\n\n" + engine::readFile(mail.attachment).value_or("");
                   }
                   if (!putInOutbox(text)) alert("Mail", "The mail could not be put in the outbox");
               });
}

bool LocalNative::putInOutbox(const std::string& text) const {
    // This machine sends no mail of its own: the outbox is where a mail would leave from.
    const std::filesystem::path outbox = dataDir_ / "outbox";
    std::error_code failed;
    std::filesystem::create_directories(outbox, failed);
    int number = 1;
    while (std::filesystem::exists(outbox / fmt::format("{}.txt", number), failed)) ++number;
    return !failed && engine::replaceFile(outbox / fmt::format("{}.txt", number), text);
}

void LocalNative::registerForPush(const std::string& /*projectNumber*/,
                                  std::function<void(const std::string& token)> onToken) {
    if (!onToken) return;
    answers_.post([token = lastingId(dataDir_ / "push_token"), onToken = std::move(onToken)] {
        onToken(token);
    });
}

}  // namespace platform
