#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/http.hpp"

namespace engine {

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct GraphRequest {
    std::string path;
    HttpMethod method = HttpMethod::Get;
    Parameters parameters;
};

struct SessionEvent {
    enum class Kind { LoggedIn, Failed, Cancelled, LoggedOut };

    Kind kind = Kind::Failed;
    /// Only with LoggedIn. Never shown or logged.
    std::string token;
};

struct GraphReply {
    GraphRequest request;
    /// Absent when the request failed.
    std::optional<std::string> body;
};

struct DialogReply {
    std::string name;
    /// False when the player closed the dialog.
    bool completed = false;
    /// Where the dialog ended, such as "fbconnect://success?post_id=1_2".
    std::string url;
};

using SocialEvent = std::variant<SessionEvent, GraphReply, DialogReply>;

/// The player's account with the social network. Every event goes to the listener of the last
/// login.
class SocialNetwork {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       Listener listener) = 0;
    virtual void logout() = 0;
    virtual void request(GraphRequest request) = 0;
    /// One of the network's own dialogs, such as "apprequests" or "feed". Its end is a
    /// DialogReply.
    virtual void showDialog(const std::string& name, const Parameters& parameters) = 0;
    /// The game server that goes with this network: the address that was set or, without one,
    /// that of the server which the first login starts.
    virtual std::string serverAddress() const = 0;
};

}  // namespace engine
