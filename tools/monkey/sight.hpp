#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/runtime.hpp"
#include "kit/level/ball.hpp"

namespace monkey {

engine::Box wholeScreen(const engine::Runtime& runtime);

/// The visible part of everything that listens for touches, from back to front.
std::vector<engine::Box> controlsOnScreen(engine::Runtime& runtime);

/// Picks the frontmost of the controls tapped least often. Going round them in turn could always
/// come back to one that opens a popup before it reached the one that closes it.
class LeastTapped {
public:
    /// The centre of the one picked, which counts as tapped; `controls` must not be empty.
    engine::Vec2 pick(const std::vector<engine::Box>& controls);

private:
    std::map<std::pair<float, float>, int> taps_;
};

/// The ball, while play is on and it is on the screen and may be kicked; otherwise null.
const kit::Ball* kickableBall(engine::Runtime& runtime);

}  // namespace monkey
