/*
 * Does the native work that needs no screen of its own: it queues dialogs, turns mails into text
 * files and hands out a push token. A mail takes two steps, since showMail only asks, and the
 * callback of that dialog later writes the file and raises an alert if that fails.
 */
#include "platform/services/local_native.hpp"

#include <fmt/core.h>

#include "engine/files.hpp"
#include "platform/services/device.hpp"

namespace platform {
namespace {

// Serves both the question to the player and the outbox file, which differ in their words. The
// attachment appears by file name here; showMail adds its content to the file.
std::string mailText(const engine::Mail& mail, const StandInWords& words) {
    std::string text = fmt::format("{}: {}\n{}: {}\n\n{}", words.to, mail.recipient, words.subject,
                                   mail.subject, mail.body);
    if (!mail.attachment.empty()) {
        text += fmt::format("\n\n{}: {}", words.attached, mail.attachment.filename().string());
    }
    return text;
}

}  // namespace

void LocalNative::showDialog(engine::Dialog dialog, OnAnswer onAnswer) {
    dialogs_.push(std::move(dialog), std::move(onAnswer));
}

void LocalNative::showMail(const engine::Mail& mail) {
    // The position of the send button in the list below, where cancel is 0. The two must change
    // together.
    constexpr std::size_t kSend = 1;
    const StandInWords& said = words();
    showDialog(
        {.title = said.mail, .message = mailText(mail, said), .buttons = {said.cancel, said.send}},
        [this, mail](const engine::DialogAnswer& answer) {
            // The dialog may be answered long after showMail has returned, so the closure keeps
            // its own copy of the mail.
            if (answer.button != kSend) return;
            // The outbox holds what a mail program reads, whatever the game's language.
            std::string text = mailText(mail, standInWords("en"));
            if (!mail.attachment.empty()) {
                text += "\n\n" + engine::readFile(mail.attachment).value_or("");
            }
            if (!putInOutbox(text)) {
                alert(words().mail, words().notInOutbox);
            }
        });
}

bool LocalNative::putInOutbox(const std::string& text) const {
    // This machine sends no mail of its own: the outbox is where a mail would leave from.
    const std::filesystem::path outbox = dataDir_ / "outbox";
    std::error_code failed;
    std::filesystem::create_directories(outbox, failed);
    // Takes the first free number: with 1.txt and 2.txt present the mail becomes 3.txt, and a
    // number freed by deletion is used again. On an error exists returns false, which ends the
    // loop, and the error left in failed then prevents the write.
    int number = 1;
    while (std::filesystem::exists(outbox / fmt::format("{}.txt", number), failed)) ++number;
    return !failed && engine::replaceFile(outbox / fmt::format("{}.txt", number), text);
}

void LocalNative::registerForPush(const std::string& /*projectNumber*/,
                                  std::function<void(const std::string& token)> onToken) {
    if (!onToken) return;
    // The token is read or made now, not when the queue runs the closure. It is kept like the
    // device id, so registering again gives the stored one.
    answers_.post([token = lastingId(dataDir_ / "push_token"), onToken = std::move(onToken)] {
        onToken(token);
    });
}

}  // namespace platform
