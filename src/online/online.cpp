/*
 * Receives the social network's events and directs them: session events to sessionChanged, graph
 * replies to graphAnswered, which picks a handler by the path requested. Missing or unreadable
 * answers about the player or his friends end in graphFailed.
 */
#include "online/online.hpp"

#include "engine/runtime.hpp"
#include "engine/services/native.hpp"
#include "online/protocol.hpp"
#include "online/replies.hpp"

namespace online {

Online::Online(engine::Runtime& runtime, data::Database& db, Settings settings)
    : runtime_(runtime),
      db_(db),
      settings_(std::move(settings)),
      documents_(runtime.device().documents),
      server_(runtime),
      run_(runtime) {}

void Online::ascoltaFacebook(const engine::SocialEvent& event) {
    if (const auto* session = std::get_if<engine::SessionEvent>(&event)) {
        sessionChanged(*session);
    } else if (const auto* reply = std::get_if<engine::GraphReply>(&event)) {
        graphAnswered(*reply);
    }
}

void Online::graphAnswered(const engine::GraphReply& reply) {
    // Tested before the method, so a post that got no body counts as a failure too, while one that
    // got a body needs nothing more.
    if (!reply.body) return graphFailed();
    if (reply.request.method == engine::HttpMethod::Post) return;

    const std::string& path = reply.request.path;
    if (path == kMePath) {
        const auto profile = readProfile(*reply.body);
        profile ? profileArrived(*profile) : graphFailed();
    } else if (path == kFriendsPath) {
        auto profiles = readProfiles(*reply.body);
        profiles ? sincronizzaAmici(std::move(*profiles)) : graphFailed();
    } else if (path.ends_with(kCompleteAction)) {
        // The user's id is the part of the path before the first slash, which tells whose actions
        // these are.
        storeLevelActions(path.substr(0, path.find('/')), *reply.body);
    }
}

void Online::graphFailed() {
    setBusy(false);
    // An automatic login that the mode choice was waiting for absorbs the failure, so no alert
    // appears even with allert_on set.
    if (giveUpAutomaticLogin()) return;
    if (facebook.allert_on) runtime_.native().alert("Error 2", kNoConnection);
}

void Online::requestProfiles(const std::string& path) {
    runtime_.socialNetwork().request(
        {path, engine::HttpMethod::Get, {{"fields", "id, name, picture"}}});
}

void Online::setBusy(bool busy) {
    runtime_.native().setActivityIndicator(busy);
}

void Online::alertServerFailure(const Answer& answer) {
    runtime_.native().alert("Error", answer.arrived ? "Can't access the server" : kNoConnection);
}

}  // namespace online
