#include "server/service.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <fmt/core.h>

#include "server/avatar.hpp"
#include "server/graph.hpp"
#include "server/older_friends.hpp"
#include "server/store.hpp"
#include "server/tournament.hpp"

namespace server {
namespace {

Reply picture(std::string_view file, const Request&, Store& store, std::int64_t) {
    constexpr std::string_view kExtension = ".jpg";
    if (!file.ends_with(kExtension)) throw Refusal("not found", 404);
    const std::string id(file.substr(0, file.size() - kExtension.size()));
    if (!store.player(id)) throw Refusal("not found", 404);
    return {.contentType = "image/jpeg", .body = avatarJpeg(id)};
}

/// Each answers what follows its prefix in the path.
struct Route {
    std::string_view prefix;
    Reply (*answer)(std::string_view rest, const Request& request, Store& store, std::int64_t now);
};

/// The first route whose prefix the path has answers, so "/" alone would go last.
constexpr Route kRoutes[] = {
    {"/zentorra/", answerTournament},
    {"/graph/", answerGraph},
    {"/pictures/", picture},
    {"/fennimax_get_friends.php", answerOlderCall},
};

}  // namespace

Reply Service::answer(const Request& request, Store& store) {
    try {
        const auto route = std::ranges::find_if(
            kRoutes, [&](const Route& route) { return request.path.starts_with(route.prefix); });
        if (route == std::end(kRoutes)) throw Refusal("not found", 404);
        return route->answer(std::string_view(request.path).substr(route->prefix.size()), request,
                             store, now());
    } catch (const Refusal& refusal) {
        return {.status = refusal.status, .body = refusal.what()};
    } catch (const std::exception& error) {
        // Never the request itself: it may hold a token.
        fmt::print(stderr, "fennimax-server: a request failed: {}\n", error.what());
        return {.status = 500, .body = "server error"};
    }
}

std::int64_t Service::now() {
    // Clocks need not be safe for several threads.
    const std::lock_guard lock(clockMutex_);
    return clock_();
}

}  // namespace server
