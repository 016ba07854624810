/*
 * Notes the game's calls in the shared list and passes them on to the real service. record adds
 * the entry first and then returns the service, so a call that leads to further calls stands
 * before them in the list. Return values and callbacks are the service's own, unchanged. Social
 * requests and dialogs have their parameters filtered by name before they are noted.
 */
#include "playtest/recorders.hpp"

namespace playtest {
namespace {

using Arguments = std::vector<Call::Argument>;

bool namesSecret(std::string_view text) {
    return text.find("token") != text.npos || text.find("secret") != text.npos;
}

// If a token or a secret is named in the path, the whole query goes: me?fields=id&access_token=x
// becomes me. Other paths are written in full.
std::string withoutSecretQuery(const std::string& path) {
    return namesSecret(path) ? path.substr(0, path.find('?')) : path;
}

// Judges a parameter by its name; a score of 10 is added as score=10.
Arguments followedBy(Arguments args, const engine::Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        if (!namesSecret(name)) args.emplace_back(name + '=' + value);
    }
    return args;
}

}  // namespace

void RecordedNative::showDialog(engine::Dialog dialog, OnAnswer onAnswer) {
    // The title and message are copied into the list before the dialog is moved on.
    engine::Native& native = record("showDialog", {dialog.title, dialog.message});
    native.showDialog(std::move(dialog), std::move(onAnswer));
}

void RecordedNative::setActivityIndicator(bool shown) {
    record("setActivityIndicator", {shown}).setActivityIndicator(shown);
}

void RecordedNative::showMail(const engine::Mail& mail) {
    // Only the attachment's file name is noted, so the entry does not depend on the folder it lies
    // in.
    record("showMail", {mail.recipient, mail.subject, mail.attachment.filename().string()})
        .showMail(mail);
}

bool RecordedNative::openUrl(const std::string& url) {
    return record("openUrl", {url}).openUrl(url);
}

bool RecordedNative::showRatePopup(const engine::StoreEntry& app) {
    return record("showRatePopup", {app.storeId, app.androidPackage}).showRatePopup(app);
}

bool RecordedNative::showStorePopup(const engine::StoreEntry& app) {
    return record("showStorePopup", {app.storeId, app.androidPackage}).showStorePopup(app);
}

void RecordedNative::registerForPush(const std::string& projectNumber,
                                     std::function<void(const std::string& token)> onToken) {
    // Noted without arguments, so neither the project number nor the token gets into the list.
    record("registerForPush").registerForPush(projectNumber, std::move(onToken));
}

void RecordedNative::setBadgeNumber(int number) {
    record("setBadgeNumber", {number}).setBadgeNumber(number);
}

void RecordedGameNetwork::init(const std::string& provider,
                               std::function<void(bool ok)> onStarted) {
    record("init", {provider}).init(provider, std::move(onStarted));
}

void RecordedGameNetwork::login(bool userInitiated) {
    record("login", {userInitiated}).login(userInitiated);
}

void RecordedGameNetwork::setHighScore(const std::string& board, std::int64_t score) {
    record("setHighScore", {board, score}).setHighScore(board, score);
}

void RecordedGameNetwork::loadAchievements(OnAchievements onLoaded) {
    record("loadAchievements").loadAchievements(std::move(onLoaded));
}

void RecordedGameNetwork::unlockAchievement(const engine::AchievementUnlock& unlock) {
    // The entry holds the identifier alone, while the service gets the whole unlock.
    record("unlockAchievement", {unlock.identifier}).unlockAchievement(unlock);
}

void RecordedGameNetwork::showLeaderboards() {
    record("showLeaderboards").showLeaderboards();
}

void RecordedGameNetwork::showAchievements() {
    record("showAchievements").showAchievements();
}

void RecordedSocialNetwork::login(const std::string& appId,
                                  const std::vector<std::string>& permissions, Listener listener) {
    // The braces pick the vector's range constructor, so each permission becomes an argument of
    // its own.
    record("login", {permissions.begin(), permissions.end()})
        .login(appId, permissions, std::move(listener));
}

void RecordedSocialNetwork::logout() {
    record("logout").logout();
}

void RecordedSocialNetwork::request(engine::GraphRequest request) {
    const std::string method = request.method == engine::HttpMethod::Get ? "GET" : "POST";
    // Noted before the request is moved, as its path and parameters are read here.
    engine::SocialNetwork& network = record(
        "request", followedBy({withoutSecretQuery(request.path), method}, request.parameters));
    network.request(std::move(request));
}

void RecordedSocialNetwork::showDialog(const std::string& name,
                                       const engine::Parameters& parameters) {
    record("showDialog", followedBy({name}, parameters)).showDialog(name, parameters);
}

}  // namespace playtest
