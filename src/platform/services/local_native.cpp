#include "platform/services/local_native.hpp"

#include <algorithm>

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

bool isWebLink(std::string_view url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace platform
