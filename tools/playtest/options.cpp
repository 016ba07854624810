/*
 * Returns the path that FENNIMAX_BUILT_ASSETS gives as the default assets folder.
 */
#include "playtest/options.hpp"

namespace playtest {

std::filesystem::path builtAssets() {
    return FENNIMAX_BUILT_ASSETS;
}

}  // namespace playtest
