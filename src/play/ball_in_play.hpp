#pragma once

#include "play/field.hpp"
#include "play/serve.hpp"

namespace play {

/// The one ball that serves a whole game, with the ring, kick area and arrow that follow it.
class BallInPlay {
public:
    BallInPlay(Scene& scene, Field& field, int theme, Vec2 parkedAt);
    BallInPlay(const BallInPlay&) = delete;

    Ball& ball;
    /// Takes the kick.
    Circle& circle;

    /// Makes it a new ball.
    void serve(const Serve& serve, bool errorBall = false);

    bool kickable() const;
    /// Half of the flick sets it moving, half pushes it at `foot` and so makes it spin.
    void kick(const Flick& flick, Vec2 foot);
    /// Shows or hides the ring that invites a kick.
    void showRing(bool shown);
    /// Hides it and lets it drop off the screen through everything.
    void sink();

    /// One frame of drag, curve and fire.
    void fly(Effects& effects, float smokeRange);
    /// Whether it has come to `place` from the left.
    bool cameFromLeft(Vec2 place) const { return twoFramesBack_.x < place.x; }

private:
    bool sinking() const { return ball.body.type() == BodyType::Kinematic; }
    void moveCompanions();
    void slowDown(float speed);
    void sinkIfSpent(float speed);

    Image& c_;
    Image& c2_;
    Image& fr_;
    Vec2 oneFrameBack_;
    Vec2 twoFramesBack_;
    bool band_ferma_ = false;
    Millis stillFor_{};
};

}  // namespace play
