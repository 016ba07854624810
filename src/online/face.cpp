#include "online/face.hpp"

#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/files.hpp"
#include "engine/runtime.hpp"
#include "engine/services/native.hpp"

namespace online {
namespace {

using Json = nlohmann::json;
using engine::HttpMethod;

constexpr std::size_t kMaxAnswer = 1 << 20;
constexpr const char* kPostMarker = "fbconnect://success?post_id=";
constexpr int kRejected = 401;

/// The script's one text, which the game's texts lack.
std::string t(std::string_view key) {
    return key == "notification.facebook_message_posted" ? "Message posted" : std::string(key);
}

void print(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::optional<Json> decoded(std::string_view text) {
    if (text.size() > kMaxAnswer) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

/// Key by key, a level deeper for each table within.
void dump(const Json& value, int depth = 1) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    for (const auto& [key, item] : value.items()) {
        if (item.is_structured()) {
            print(fmt::format("{}[{}] = {{", indent, key));
            dump(item, depth + 1);
            print(indent + "}");
        } else {
            print(fmt::format("{}[{}] = {}", indent, key, item.dump()));
        }
    }
}

bool rejects(const Json& answer) {
    const auto error = answer.find("error");
    if (error == answer.end() || !error->is_object()) return false;
    const auto type = error->find("type");
    return type != error->end() && *type == "OAuthException";
}

}  // namespace

Face::Face(engine::Runtime& runtime, FaceSettings settings)
    : runtime_(runtime), network_(runtime.socialNetwork()), settings_(std::move(settings)) {}

void Face::FacePublishFeedGame(engine::Parameters parameters) {
    pending_.parameters = std::move(parameters);
    call(Action::PublishFeedGame);
}

void Face::FacePublishFeed(engine::Parameters parameters) {
    pending_.parameters = std::move(parameters);
    call(Action::PublishFeed);
}

void Face::FacePublishPhoto(engine::Parameters parameters) {
    pending_.parameters = std::move(parameters);
    call(Action::PublishPhoto);
}

void Face::FaceInviteFriends(engine::Parameters parameters, OnInvited onInvited) {
    pending_.parameters = std::move(parameters);
    pending_.onInvited = std::move(onInvited);
    call(Action::InviteFriends);
}

void Face::FaceGetFriends(OnAnswer onAnswer) {
    pending_.onAnswer = std::move(onAnswer);
    call(Action::GetFriends);
}

void Face::FaceSingleSignon(OnAnswer onAnswer) {
    pending_.onAnswer = std::move(onAnswer);
    call(Action::SingleSignon, {"publish_actions", "read_stream", "installed", "user_groups"});
}

void Face::FaceLogout() {
    access_token.clear();
    network_.logout();
}

void Face::call(Action action, std::vector<std::string> permissions) {
    pending_.action = action;
    logIn(settings_.appId, permissions);
}

void Face::login(const std::string& appId, const std::vector<std::string>& permissions, Listener) {
    logIn(appId, permissions);
}

void Face::logIn(const std::string& appId, const std::vector<std::string>& permissions) {
    if (settings_.simulator) return setBusy(false);
    if (access_token.empty()) {
        print("Got no access token");
        alert("Error", "Got no access token: nil");
        return plainLogin(appId, permissions);
    }
    const std::string address = network_.serverAddress();
    if (address.empty()) return checkedToken(appId, permissions, std::nullopt);
    // In a header: an address may end up in a log.
    runtime_.http().request(
        lifetime_,
        {.method = HttpMethod::Get,
         .url = address + "/graph/me",
         .headers = {"Authorization: Bearer " + access_token}},
        [this, appId, permissions](const std::optional<engine::HttpReply>& reply) {
            checkedToken(appId, permissions, reply);
        });
}

void Face::checkedToken(const std::string& appId, const std::vector<std::string>& permissions,
                        const std::optional<engine::HttpReply>& reply) {
    print("facebook.login");
    if (!reply) {
        dump(Json{{"isError", true}});
        print("Face, unexpected error");
        return plainLogin(appId, permissions);
    }
    const Json answer = decoded(reply->body.empty() ? "{}" : reply->body).value_or(Json::object());
    dump(Json{{"isError", false}, {"status", reply->status}, {"response", answer}});
    alert("Error", "Not Error");
    if (reply->status == kRejected || rejects(answer)) {
        print("OAuthException");
        alert("Error", "OAuthException");
        access_token.clear();
        network_.logout();
        return plainLogin(appId, {"publish_actions"});
    }
    // The token holds: the listener hears a login as if the network had made one.
    listen(
        engine::SessionEvent{.kind = engine::SessionEvent::Kind::LoggedIn, .token = access_token});
    alert("Error", "Done");
}

void Face::plainLogin(const std::string& appId, const std::vector<std::string>& permissions) {
    network_.login(appId, permissions,
                   lifetime_.guard([this](const engine::SocialEvent& event) { listen(event); }));
}

void Face::listen(const engine::SocialEvent& event) {
    if (const auto* session = std::get_if<engine::SessionEvent>(&event)) {
        alert("session", "ciao");
        sessionChanged(*session);
    } else if (const auto* reply = std::get_if<engine::GraphReply>(&event)) {
        alert("request", "ciao");
        answered(*reply);
    } else {
        alert("dialog", "ciao");
        dialogEnded(std::get<engine::DialogReply>(event));
    }
}

void Face::sessionChanged(const engine::SessionEvent& event) {
    // Only a login that worked may act for the player.
    if (event.kind != engine::SessionEvent::Kind::LoggedIn) return;
    access_token = event.token;
    perform();
}

void Face::perform() {
    if (!pending_.action) return;
    performed_ = pending_;
    // Once: a later login of any part of the game does not do it again.
    pending_.action.reset();
    switch (*performed_.action) {
        case Action::PublishFeed:
        case Action::PublishFeedGame: network_.showDialog("feed", performed_.parameters); break;
        case Action::PublishPhoto:
            network_.request({"me/photos", HttpMethod::Post, performed_.parameters});
            break;
        case Action::GetFriends:
            network_.request({"me/friends", HttpMethod::Get, {{"fields", "id, name, installed"}}});
            break;
        case Action::InviteFriends:
            network_.showDialog("apprequests", performed_.parameters);
            break;
        case Action::SingleSignon:
            network_.request({"me", HttpMethod::Get, {{"fields", "id,username,name"}}});
            break;
    }
}

void Face::answered(const engine::GraphReply& reply) {
    setBusy(false);
    alert("Request", "Giusto987654321");
    if (!reply.body) {
        network_.logout();
        alert("Request", "Failed2");
        pending_ = {};
        performed_ = {};
        return;
    }
    alert("Request", "Giusto1111");
    const auto answer = decoded(*reply.body);
    alert("Request", "Giusto");
    if (!answer) return alert("Request", "Failed");

    if (engine::replaceFile(answerFile(), *reply.body)) {
        runtime_.native().showMail({.recipient = settings_.recipient,
                                    .subject = "My High Score",
                                    .body = "I scored over 9000!!! Can you do better?",
                                    .attachment = answerFile()});
    }
    const bool withAnswer =
        performed_.action == Action::GetFriends || performed_.action == Action::SingleSignon;
    if (withAnswer && performed_.onAnswer) performed_.onAnswer(*reply.body);
}

void Face::dialogEnded(const engine::DialogReply& reply) {
    setBusy(false);
    if (reply.completed) {
        const auto action = performed_.action;
        if ((action == Action::PublishFeed || action == Action::PublishFeedGame) &&
            reply.url.find(kPostMarker) != std::string::npos) {
            const std::string text = t("notification.facebook_message_posted");
            settings_.newNotification ? settings_.newNotification(text)
                                      : runtime_.native().alert("", text);
        } else if (action == Action::InviteFriends && performed_.onInvited) {
            const bool refused = settings_.ios && reply.url.find("request=") == std::string::npos;
            performed_.onInvited(refused ? "error" : "success");
        }
    }
    pending_ = {};
    performed_ = {};
}

void Face::logout() {
    network_.logout();
}

void Face::request(engine::GraphRequest request) {
    network_.request(std::move(request));
}

void Face::showDialog(const std::string& name, const engine::Parameters& parameters) {
    network_.showDialog(name, parameters);
}

std::string Face::serverAddress() const {
    return network_.serverAddress();
}

std::filesystem::path Face::answerFile() const {
    return settings_.temporaryFolder / "images.json";
}

void Face::alert(const std::string& title, const std::string& message) {
    runtime_.native().showDialog({.title = title, .message = message, .buttons = {"ok"}}, {});
}

void Face::setBusy(bool busy) {
    runtime_.native().setActivityIndicator(busy);
}

}  // namespace online
