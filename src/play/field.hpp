#pragma once

#include <string>

#include "kit/curtain.hpp"
#include "play/effects.hpp"

namespace play {

/// The goal and the wall stand this far above the bottom of the screen.
inline constexpr float kGroundHeight = 44;

/// `loading.tema`, or the first theme when the saved game or the game has none of that number.
int playableTheme(const game::Game& game);

/// A theme's backdrop, pitch and goal. The members are in drawing order, from the back.
struct Field {
    Field(Scene& scene, int theme, std::string crossbarSound);

    /// Whether a ball with its centre here touches the goal line.
    bool onGoalLine(Vec2 ball) const;

    Image& background;
    Curtain& background2;
    Group& obstacles;
    WorldBody campo;
    /// The ball is seen through the net.
    Group& balls;
    Porta& porta;
    /// The goal line.
    WorldBody rect;
    WorldBody pre_rete;
    Effects& strGroup;
    WorldBody traversa;
};

}  // namespace play
