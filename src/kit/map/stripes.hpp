#pragma once

#include "kit/base.hpp"

namespace kit {

/// Faint slanted bars across the whole screen.
Group& creaStrishce(Group& parent);

}  // namespace kit
