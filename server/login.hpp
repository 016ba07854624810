#pragma once

#include "server/request.hpp"
#include "server/store.hpp"

namespace server {

/// The player whose token the request bears. Throws a `Refusal` with status 401 when it bears
/// none that is valid.
Player caller(const Request& request, const Store& store);

}  // namespace server
