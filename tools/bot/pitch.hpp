#pragma once

#include <optional>

#include "bot/skill.hpp"
#include "engine/runtime.hpp"

namespace bot {

inline constexpr float kStepSeconds = std::chrono::duration<float>(engine::kStep).count();

/// The glove or the bull's-eye.
struct Slider {
    Box box;
    float vy = 0;
    /// Where its centre turns round.
    float top = 0;
    float bottom = 0;

    Box after(float steps) const;
};

/// What stands in a ball's way at one moment.
struct Pitch {
    engine::Size screen;
    Box goal;
    Vec2 crossbar;
    /// A ball whose centre gets this far inside the goal has scored.
    float goalLine = 0;
    /// The centre of a ball that lies on the ground.
    float floor = 0;
    std::optional<Box> wall;
    std::optional<Slider> glove;
    std::optional<Slider> eye;
};

// Both need a level on the screen.
Pitch seePitch(engine::Runtime& runtime);
const kit::Ball& seeBall(engine::Runtime& runtime);

}  // namespace bot
