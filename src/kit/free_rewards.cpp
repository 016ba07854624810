/*
 * Sends the player out to a page or a store popup and pays for the visit when the game resumes.
 * visit() leaves the reward in waiting_, the resume handler takes it out, and pay() claims it from
 * the database before telling anyone. A single reward can wait, so a new visit replaces the one
 * before.
 */
#include "kit/free_rewards.hpp"

#include "kit/reward_popup.hpp"

namespace kit {
namespace {

void openPage(Native& native, const std::string& appLink, const game::OutsidePage& page) {
    // The app link goes first; the web page serves when there is no name or the link does not
    // open.
    if (!page.name.empty() && native.openUrl(appLink + page.name)) return;
    if (!page.webPage.empty()) native.openUrl(page.webPage);
}

}  // namespace

FreeRewards::FreeRewards(Scene& scene, std::function<void()> onPaid)
    : scene_(scene), onPaid_(std::move(onPaid)) {
    scene.onSystem([this](SystemEvent event) {
        if (event != SystemEvent::Resume || !waiting_) return;
        // Paid only when it can be shown, so that a scene on its way out pays nothing unseen.
        scene_.whenIdle([this, reward = *std::exchange(waiting_, {})] { pay(reward); });
    });
}

void FreeRewards::visit(data::FreeReward reward) {
    // Cleared first, so that an earlier reward is dropped even when this visit earns nothing.
    waiting_.reset();
    if (goOutside(reward)) waiting_ = reward;
}

bool FreeRewards::goOutside(data::FreeReward reward) {
    Native& native = scene_.runtime().native();
    const game::Settings& settings = scene_.game.settings;
    // Only these platforms say truly whether their popup was shown.
    const bool needsProof = scene_.game.androidServices();
    switch (reward) {
        // Without needsProof the visit counts whatever the popup reports; with it, a false result
        // earns nothing.
        case data::FreeReward::Rate: return native.showRatePopup(settings.thisGame) || !needsProof;
        case data::FreeReward::Try: return native.showStorePopup(settings.otherGame) || !needsProof;
        case data::FreeReward::Facebook:
            openPage(native, "fb://profile/", settings.socialPage);
            break;
        case data::FreeReward::Twitter:
            openPage(native, "twitter:///user?screen_name=", settings.microBlog);
            break;
    }
    return true;
}

void FreeRewards::pay(data::FreeReward reward) {
    data::Database& db = scene_.game.db;
    const int amount = db.freeRewardAmount(reward);
    if (amount == 0) return;
    const data::WriteResult result = db.claimFreeReward(reward);
    if (result == data::WriteResult::Failed) scene_.game.alertNotSaved();
    // The callback and the popup follow only a claim that was stored.
    if (result != data::WriteResult::Done) return;

    if (onPaid_) onPaid_();
    scene_.openPopup([this, amount]() -> PopUp& {
        return creaSoldiPopup(scene_, amount, scene_.game.db.get_testi_vari(scene_.language));
    });
}

}  // namespace kit
