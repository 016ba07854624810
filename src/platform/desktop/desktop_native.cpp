#include "platform/desktop/desktop_native.hpp"

namespace platform {

bool DesktopNative::showRatePopup(const engine::StoreEntry& app) {
    return offerPage("Rate the game", app.webPage,
                     "There is no store to rate it in on this computer. Thank you for playing!");
}

bool DesktopNative::showStorePopup(const engine::StoreEntry& app) {
    return offerPage("Store", app.webPage,
                     "There is no store on this computer. Look for the game on your phone!");
}

bool DesktopNative::offerPage(std::string title, const std::string& page, std::string withoutPage) {
    engine::Dialog dialog{std::move(title), std::move(withoutPage)};
    if (engine::isWebAddress(page)) {
        dialog.message = "Open this page in your browser?\n" + page;
        dialog.buttons = {"Not now", "Open"};
    }
    showDialog(std::move(dialog), [this, page](const engine::DialogAnswer& answer) {
        if (answer.button == 1 && !openUrl(page)) alert("Error", "No browser could be started.");
        returned_ = true;
    });
    return true;
}

}  // namespace platform
