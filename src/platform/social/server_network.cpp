/*
 * Turns logins, graph requests and dialogs into HTTP calls and native dialogs, and passes their
 * outcomes to the listener given at login. A login loads the stored account or asks for a name,
 * then trades the account's secret for a token that later requests carry. An empty token means
 * that there is no session. Callbacks from HTTP, dialogs and the answer queue are tied to the
 * lifetime member, since they use this object after the call that set them up has returned.
 */
#include "platform/social/server_network.hpp"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/url.hpp"
#include "platform/social/account.hpp"
#include "platform/social/own_server.hpp"
#include "server/request.hpp"
#include "server/secrets.hpp"

namespace platform {
namespace {

using engine::HttpMethod;
using Kind = engine::SessionEvent::Kind;

// In bytes. It also caps the reply to a feed post; a longer one counts as a failure.
constexpr std::size_t kMaxLoginReply = 4096;
// Both dialogs that compare with it list cancel first and the confirming button second, so their
// order must stay.
constexpr std::size_t kConfirmButton = 1;

// Strips spaces only, not tabs. For two spaces, "Al" and one space, first is 2 and the last
// non-space is at 3, so two characters from 2 are kept.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Empty unless the reply holds a token that is safe to put into a header.
std::string tokenIn(const std::optional<std::string>& reply) {
    if (!reply || reply->size() > kMaxLoginReply) return {};
    // With exceptions off, malformed text gives a discarded value. Looking up a key in that, or in
    // anything but an object, finds nothing, so bad replies need no check of their own.
    const auto json = nlohmann::json::parse(*reply, nullptr, false);
    const auto token = json.find("access_token");
    if (token == json.end() || !token->is_string()) return {};
    return server::isSecret(token->get<std::string>()) ? token->get<std::string>() : "";
}

}  // namespace

// Trailing slashes go because send() appends a path that starts with one. An address that is empty
// tells openSession() to start a server of its own.
ServerNetwork::ServerNetwork(engine::Http& http, LocalNative& native, AnswerQueue& answers,
                             engine::Device device, std::string address, SecretMaker newSecret)
    : http_(http),
      native_(native),
      answers_(answers),
      device_(std::move(device)),
      address_(std::move(address)),
      newSecret_(newSecret ? std::move(newSecret) : server::randomSecret) {
    while (address_.ends_with('/')) address_.pop_back();
}

// Defined here because the header only declares server::Server, and destroying the unique_ptr
// needs the complete type.
ServerNetwork::~ServerNetwork() = default;

void ServerNetwork::login(const std::string&, const std::vector<std::string>&, Listener listener) {
    // Replaced even while a login is under way, so that login's outcome goes to the newest
    // listener.
    listener_ = std::move(listener);
    // A second session would void the token of the one under way.
    if (std::exchange(loggingIn_, true)) return;
    try {
        // The session is opened inside the try as well, so a server that cannot start is explained
        // just like an unusable account file.
        if (const auto account = loadAccount(device_.documents)) return openSession(*account);
    } catch (const std::exception& error) {
        return explainFailure(error);
    }
    askName(native_.words().chooseName);
}

void ServerNetwork::askName(const std::string& prompt) {
    const StandInWords& words = native_.words();
    native_.showDialog(
        {.title = words.login,
         .message = prompt + "\n" + words.ownServer,
         .buttons = {words.cancel, "OK"},
         .hasTextField = true},
        lifetime_.guard([this](const engine::DialogAnswer& answer) { nameAnswered(answer); }));
}

void ServerNetwork::nameAnswered(const engine::DialogAnswer& answer) {
    if (answer.button != kConfirmButton) return endLogin(Kind::Cancelled);
    const auto name = server::playerName(trimmed(answer.text));
    // Asks again with loggingIn_ still set; the round ends only with an accepted name or a cancel.
    if (!name) return askName(native_.words().badName);
    try {
        // The account is stored before the server is asked, so if the request fails, the next
        // login finds it and does not ask for a name again.
        openSession(createAccount(device_.documents, *name, newSecret_()));
    } catch (const std::exception& error) {
        explainFailure(error);
    }
}

void ServerNetwork::openSession(const Account& account) {
    // Filling in the address makes later logins reuse the running server. If the start throws, the
    // address stays empty and the next login tries again.
    if (address_.empty()) {
        ownServer_ = startOwnServer(device_);
        address_ = ownServer_->address();
    }
    // The secret serves as the bearer of this request alone; the token in the reply takes over
    // from there.
    send({"login", HttpMethod::Post, {{"name", account.name}}}, account.secret,
         [this](const std::optional<std::string>& reply) {
             // Overwritten on failure too, so a failed login also ends an earlier session.
             token_ = tokenIn(reply);
             if (token_.empty()) fmt::print(stderr, "Cannot log in at {}\n", address_);
             endLogin(token_.empty() ? Kind::Failed : Kind::LoggedIn);
         });
}

// The login stays under way until this dialog is closed, so a login() called meanwhile starts
// nothing new.
void ServerNetwork::explainFailure(const std::exception& error) {
    // Not reported as failed, or the game would follow this with an alert about the connection.
    native_.showDialog(
        {.title = native_.words().loginFailed, .message = error.what()},
        lifetime_.guard([this](const engine::DialogAnswer&) { endLogin(Kind::Cancelled); }));
}

void ServerNetwork::endLogin(Kind outcome) {
    // Cleared before the report, since a listener that logs in again from within it would
    // otherwise be turned away.
    loggingIn_ = false;
    report(engine::SessionEvent{outcome, outcome == Kind::LoggedIn ? token_ : ""});
}

void ServerNetwork::logout() {
    // The token is forgotten here, so the player is out whether or not the server hears of it.
    send({"logout", HttpMethod::Post}, std::exchange(token_, {}), [](const auto&) {});
    answers_.post(lifetime_.guard([this] { report(engine::SessionEvent{Kind::LoggedOut}); }));
}

void ServerNetwork::request(engine::GraphRequest request) {
    // Without a session there is nobody to ask, and a real network turns the request down.
    const bool ownToken = std::ranges::any_of(request.parameters, [](const auto& parameter) {
        return parameter.first == "access_token";
    });
    // A request that brings its own token goes out even without a session; send() puts that token
    // in place of the empty one.
    if (token_.empty() && !ownToken) {
        return answers_.post(lifetime_.guard([this, request] {
            report(engine::GraphReply{request, std::nullopt});
        }));
    }
    send(request, token_, [this, request](std::optional<std::string> body) {
        report(engine::GraphReply{request, std::move(body)});
    });
}

void ServerNetwork::send(engine::GraphRequest request, std::string bearer, OnBody onBody) {
    std::string url = address_ + "/graph/" + request.path;
    // Parameters travel in the query for POST as well, as no body is sent.
    for (const auto& [key, value] : request.parameters) {
        if (key == "access_token") {
            // The token given as a parameter wins over the session's and stays out of the URL.
            bearer = value;
        } else {
            engine::addToQuery(url, key, engine::percentEncode(value));
        }
    }
    http_.request(
        lifetime_,
        {.method = request.method, .url = url, .headers = {"Authorization: Bearer " + bearer}},
        [onBody = std::move(onBody)](const std::optional<engine::HttpReply>& reply) {
            // No reply and any status but 200 look the same to the callers: no body.
            onBody(reply && reply->status == 200 ? std::optional(reply->body) : std::nullopt);
        });
}

void ServerNetwork::showDialog(const std::string& name, const engine::Parameters& parameters) {
    if (name == "apprequests") return invite(parameters);
    if (name == "feed") return askToPost(parameters);
    // A dialog that this network does not have closes at once.
    answers_.post(lifetime_.guard([this, name] { report(engine::DialogReply{.name = name}); }));
}

void ServerNetwork::invite(const engine::Parameters& parameters) {
    std::string message;
    for (const auto& [key, value] : parameters) {
        if (key == "message") message = value + "\n\n";
    }
    const StandInWords& words = native_.words();
    message += std::string(words.friendsJoin) + "\nfennimax --server " + address_;
    // Set only when this process runs the server.
    if (ownServer_) message += std::string("\n\n") + words.onlyHere;
    native_.showDialog({.title = words.inviteFriends, .message = message},
                       lifetime_.guard([this](const engine::DialogAnswer&) {
                           // This dialog offers no choice, so any answer completes it, and nothing
                           // is sent to the server. The counter numbers the invitations 1, 2 and
                           // so on for as long as this object lives.
                           report(engine::DialogReply{
                               .name = "apprequests",
                               .completed = true,
                               .url = fmt::format("fbconnect://success?request={}", ++dialogs_)});
                       }));
}

void ServerNetwork::askToPost(const engine::Parameters& parameters) {
    std::string message;
    for (const auto& [key, value] : parameters) {
        // Only these are shown to the player, in the order given; the post itself sends all the
        // parameters.
        if (key == "name" || key == "caption" || key == "description" || key == "message") {
            message += value + "\n";
        }
    }
    const StandInWords& words = native_.words();
    native_.showDialog(
        {.title = words.postToFeed, .message = message, .buttons = {words.cancel, words.post}},
        lifetime_.guard([this, parameters](const engine::DialogAnswer& answer) {
            // The token is checked when the answer comes, since a logout may have happened while
            // the dialog was open.
            if (answer.button != kConfirmButton || token_.empty()) {
                return report(engine::DialogReply{.name = "feed", .url = "fbconnect://success"});
            }
            send({"me/feed", HttpMethod::Post, parameters}, token_,
                 [this](const std::optional<std::string>& reply) { posted(reply); });
        }));
}

void ServerNetwork::posted(const std::optional<std::string>& reply) {
    // Stands for a dialog closed without a post. Only a reply with a string id turns it into a
    // completed one.
    engine::DialogReply ended{.name = "feed", .url = "fbconnect://success"};
    if (reply && reply->size() <= kMaxLoginReply) {
        const auto json = nlohmann::json::parse(*reply, nullptr, false);
        const auto id = json.find("id");
        if (id != json.end() && id->is_string()) {
            ended = {.name = "feed",
                     .completed = true,
                     .url = "fbconnect://success?post_id=" +
                            engine::percentEncode(id->get<std::string>())};
        }
    }
    report(ended);
}

void ServerNetwork::report(const engine::SocialEvent& event) const {
    // A copy, since the listener may log in again and so replace itself.
    if (const Listener listener = listener_) listener(event);
}

}  // namespace platform
