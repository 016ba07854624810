#include "platform/services/local_native.hpp"

#include "platform/services/device.hpp"

namespace platform {

void LocalNative::showDialog(engine::Dialog dialog, OnAnswer onAnswer) {
    dialogs_.push(std::move(dialog), std::move(onAnswer));
}

void LocalNative::registerForPush(const std::string& /*projectNumber*/,
                                  std::function<void(const std::string& token)> onToken) {
    if (!onToken) return;
    answers_.post([token = lastingId(dataDir_ / "push_token"), onToken = std::move(onToken)] {
        onToken(token);
    });
}

}  // namespace platform
