#pragma once

#include <string_view>

#include "engine/geometry.hpp"

namespace platform {

/// Reads the value of a --size option, such as "1136x640". Throws std::invalid_argument for
/// anything else, and for a size that no screen has.
engine::Size parseScreenSize(std::string_view text);

}  // namespace platform
