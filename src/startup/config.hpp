#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace startup {

/// Fixed at launch.
struct DisplayConfig {
    /// The content area in content units, in landscape.
    engine::Size content;
    /// Of the picture files that suit the screen; empty for the plain ones.
    std::string imageSuffix;
};

/// For a device model and its screen's size in pixels, whichever way round that is given.
DisplayConfig config(std::string_view model, engine::Size pixels);

}  // namespace startup
