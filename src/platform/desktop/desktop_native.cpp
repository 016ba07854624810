/*
 * Turns rating and store requests into dialogs that offer the app's web page; the answer's
 * callback opens it and raises the flag that takeReturnFromStore() hands out.
 */
#include "platform/desktop/desktop_native.hpp"

namespace platform {

bool DesktopNative::showRatePopup(const engine::StoreEntry& app) {
    return offerPage(words().rateTitle, app.webPage, words().noStoreToRate);
}

bool DesktopNative::showStorePopup(const engine::StoreEntry& app) {
    return offerPage(words().storeTitle, app.webPage, words().noStore);
}

bool DesktopNative::offerPage(std::string title, const std::string& page, std::string withoutPage) {
    engine::Dialog dialog{std::move(title), std::move(withoutPage)};
    if (engine::isWebAddress(page)) {
        dialog.message = std::string(words().openPage) + "\n" + page;
        dialog.buttons = {words().notNow, words().open};
    }
    // Either button counts as a return. The page is captured by copy, because the callback
    // outlives this call.
    showDialog(std::move(dialog), [this, page](const engine::DialogAnswer& answer) {
        if (answer.button == 1 && !openUrl(page)) alert(words().error, words().noBrowser);
        returned_ = true;
    });
    return true;
}

}  // namespace platform
