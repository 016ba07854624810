#include "server/service.hpp"

#include <cstdio>

#include <fmt/core.h>

#include "server/avatar.hpp"
#include "server/graph.hpp"
#include "server/tournament.hpp"

namespace server {
namespace {

bool stripPrefix(std::string_view& path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return false;
    path.remove_prefix(prefix.size());
    return true;
}

}  // namespace

Service::Service(const std::filesystem::path& dataDir, Clock clock)
    : store_(dataDir), clock_(std::move(clock)) {}

Reply Service::answer(const Request& request) {
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return {.status = refusal.status, .body = refusal.what()};
    } catch (const std::exception& error) {
        // Never the request itself: it may hold a token.
        fmt::print(stderr, "fennimax-server: a request failed: {}\n", error.what());
        return {.status = 500, .body = "server error"};
    }
}

Reply Service::route(const Request& request) {
    std::string_view path = request.path;
    if (stripPrefix(path, "/pictures/")) return picture(path);

    const std::lock_guard lock(mutex_);
    if (stripPrefix(path, "/zentorra/")) return answerTournament(path, request, store_, clock_());
    if (stripPrefix(path, "/graph/")) return answerGraph(path, request, store_, clock_());
    throw Refusal("not found", 404);
}

Reply Service::picture(std::string_view file) {
    constexpr std::string_view kExtension = ".jpg";
    if (!file.ends_with(kExtension)) throw Refusal("not found", 404);
    const std::string id(file.substr(0, file.size() - kExtension.size()));
    if (const std::lock_guard lock(mutex_); !store_.player(id)) throw Refusal("not found", 404);
    return {.contentType = "image/jpeg", .body = avatarJpeg(id)};
}

}  // namespace server
