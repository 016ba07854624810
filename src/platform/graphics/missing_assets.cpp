/*
 * Keeps the distinct names reported missing, printing each only when the set first gains it.
 */
#include "platform/graphics/missing_assets.hpp"

#include <fmt/core.h>

namespace platform {

void MissingAssets::report(std::string_view name) {
    if (names_.emplace(name).second) fmt::print(stderr, "missing asset: {}\n", name);
}

}  // namespace platform
