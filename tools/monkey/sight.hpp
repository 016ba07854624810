#pragma once

#include <vector>

#include "engine/runtime.hpp"
#include "kit/level/ball.hpp"

namespace monkey {

engine::Box wholeScreen(const engine::Runtime& runtime);

/// The visible part of everything that listens for touches, from back to front.
std::vector<engine::Box> controlsOnScreen(engine::Runtime& runtime);

/// The ball, while play is on and it is on the screen and may be kicked; otherwise null.
const kit::Ball* kickableBall(engine::Runtime& runtime);

}  // namespace monkey
