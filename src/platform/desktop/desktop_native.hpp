#pragma once

#include <utility>

#include "engine/url.hpp"
#include "platform/services/local_native.hpp"

namespace platform {

/// Links open in a browser. There is no store here, so its popups are dialogs that offer the app's
/// web page.
class DesktopNative : public LocalNative {
public:
    using Browser = std::function<bool(const std::string& link)>;

    DesktopNative(std::filesystem::path dataDir, AnswerQueue& answers, Browser browser)
        : LocalNative(std::move(dataDir), answers), browser_(std::move(browser)) {}

    bool openUrl(const std::string& url) override {
        return engine::isWebAddress(url) && browser_(url);
    }
    bool showRatePopup(const engine::StoreEntry& app) override;
    bool showStorePopup(const engine::StoreEntry& app) override;

    /// True once after each closed store popup: to the game, the player was away and is back.
    bool takeReturnFromStore() { return std::exchange(returned_, false); }

private:
    bool offerPage(std::string title, const std::string& page, std::string withoutPage);

    Browser browser_;
    bool returned_ = false;
};

}  // namespace platform
