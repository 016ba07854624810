#pragma once

#include <functional>
#include <string>

#include "play/ball_in_play.hpp"
#include "play/swipe.hpp"

namespace play {

/// How kicking feels in a scene. The defaults are the career's.
struct ShotStyle {
    /// A flick faster than this is the hardest kick.
    float fullPowerAbove = kHardestKick;
    /// No kick while a panel slides or a card shows.
    bool needsScreenLayer = true;
    std::string kickSound = "dito.mp3";
    /// A ball no faster than this across the line leaves the net silent.
    float slowestNetShake = 40;
    /// See `Effects::burn`.
    float smokeRange = 1300;
    /// Where the multiplier flies in from, relative to the goal's top-left corner.
    Vec2 multiplierFrom{11.5F, -10};
};

/// Kicks the ball, flies it and judges its contacts with the pitch and the goal. What a goal or a
/// miss is worth is up to the scene.
class Shots {
public:
    struct Calls {
        /// The ball has reached the goal line, or struck the crossbar. Both may be empty.
        std::function<void()> onGoalLine;
        std::function<void()> onCrossbar;
        /// A moment after the goal line, when the ball can gain no further multiplier.
        std::function<void(int points, Vec2 place)> onGoal;
        /// The ball has left the screen: serve another or end the game.
        std::function<void()> onOut;
    };

    Shots(Scene& scene, Field& field, BallInPlay& ball, ShotStyle style, Calls calls);

    Swipe swipe;

private:
    /// Play goes on exactly as long as the physics does.
    bool live() const { return scene_.runtime().physics().running(); }
    void touchBall(const Touch& touch);
    void step();
    void meet(const Contact& contact);
    void hitCrossbar();
    void crossLine(const Crossing& crossing);

    Scene& scene_;
    Field& field_;
    BallInPlay& inPlay_;
    Ball& ball_;
    ShotStyle style_;
    Calls calls_;
    Timer settling_;
};

}  // namespace play
