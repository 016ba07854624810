#pragma once

#include <array>

#include "kit/ball_looks.hpp"
#include "kit/scene.hpp"

namespace kit {

/// A level's sign on its state's picture, with the stars earned in it. Placed by its centre.
class LevelBall : public Group {
public:
    LevelBall(Group& parent, int theme, const data::Stars& stars);

    Image& cerchi;
    MapBall& ball;

    /// Pops in, one after the other, the stars earned since `before`, while the ball bounces.
    void rivelaStelle(Scene& scene, const data::Stars& before);

private:
    void bounce(Millis half);

    data::Stars stars_;
    std::array<Image*, 3> stelle_{};
};

}  // namespace kit
