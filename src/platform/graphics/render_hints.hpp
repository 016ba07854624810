#pragma once

namespace platform {

/// Tells SDL how the game draws; before any renderer is made, in a window or off the screen alike.
void setRenderHints();

}  // namespace platform
