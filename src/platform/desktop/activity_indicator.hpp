#pragma once

#include "engine/painter.hpp"
#include "engine/time.hpp"

namespace platform {

/// A wheel of spokes in the middle of the screen, as it has turned by `now`.
void paintActivityIndicator(engine::Painter& painter, engine::Size screen, engine::Millis now);

}  // namespace platform
