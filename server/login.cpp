/*
 * Looks the player up by the token's hash, the form in which `playerWithToken` compares it.
 */
#include "server/login.hpp"

#include "server/secrets.hpp"

namespace server {

Player caller(const Request& request, const Store& store) {
    if (auto player = store.playerWithToken(hashOf(request.bearer))) return *player;
    throw Refusal("bad token", 401);
}

}  // namespace server
