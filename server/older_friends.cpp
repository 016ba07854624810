/*
 * Hands the older call to `answerTournament` under the name it knows; a longer path gets 404.
 */
#include "server/older_friends.hpp"

#include "server/tournament.hpp"

namespace server {

Reply answerOlderCall(std::string_view rest, const Request& request, Store& store,
                      std::int64_t now) {
    if (!rest.empty()) throw Refusal("not found", 404);
    return answerTournament("fennimax_get_friends.php", request, store, now);
}

}  // namespace server
