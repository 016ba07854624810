#pragma once

#include <functional>
#include <optional>

#include "play/ball_in_play.hpp"

namespace play {

struct ObstacleChoice {
    bool guanto = false;
    bool eye = false;
    /// The wall's height.
    std::optional<float> muro;
};

/// The glove, the bull's-eye and the wall, and what each does to the ball.
class Obstacles {
public:
    using OnEye = std::function<void(int points, Vec2 place)>;

    Obstacles(Scene& scene, Field& field, BallInPlay& ball, int theme, const ObstacleChoice& choice,
              OnEye onEye);
    Obstacles(const Obstacles&) = delete;

private:
    /// Slides down and up in front of the goal for as long as the physics runs.
    struct Mover : WorldBody {
        Mover(WorldBody piece, float right, float top, float travel, float speed);
        void turnAtEnds();

        float ya;
        float yb;
        float speed;
    };

    void step();
    void meet(const Contact& contact);
    void meetGlove(Vec2 place);
    void catchBall();
    void meetEye(Vec2 place);

    Scene& scene_;
    BallInPlay& inPlay_;
    Ball& ball_;
    int theme_;
    OnEye onEye_;
    std::optional<Mover> guanto_;
    std::optional<Mover> eye_;
    std::optional<WorldBody> muro_;
    /// The caught ball, as it is seen in the glove.
    Ref<Node> ball_fake_;
};

}  // namespace play
