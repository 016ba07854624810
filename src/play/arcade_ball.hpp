#pragma once

#include <functional>

#include "play/arcade_rules.hpp"

namespace play {

/// The touch target and the aim ring around a ball.
struct BallTarget {
    float hitRadius = 30;
    float ringSize = 45;
};

/// How the ball of an arcade game flies in a scene.
struct ArcadeFlight {
    /// The ring turns faster by this much for each crossbar hit.
    int ringTurnsPerHit = 3;
    /// The air of the ambience scenes, which holds a high ball longer.
    bool ambienceDrag = false;
    /// The first ball of a game may have a smaller target than those served after it.
    BallTarget first;
    BallTarget served;
    float ringAlpha = 0.8F;
    /// What a spin does to the ball in free flight.
    Vec2 (*curve)(Vec2 velocity, float spin) = [](Vec2 velocity, float spin) {
        return curveOn(velocity, spin, kArcadeRules.curve);
    };
    /// The air of the ambience scenes takes a fiftieth of the spin each frame.
    bool spinFades = true;
    /// A kicked ball that stops high on the pitch, on the crossbar say, stays there and may be
    /// kicked again; otherwise it sinks wherever it stops.
    bool sinksOnlyLow = true;
};

/// The one ball of an arcade game, used again for every serve, with its kick zone and the ring of
/// each kind that follow it. Its members are in drawing order.
class ArcadeBall {
public:
    /// Follows `ball`, which the caller has just made in `parent`.
    ArcadeBall(Group& parent, Ball& ball, ArcadeFlight style = {});
    ArcadeBall(const ArcadeBall&) = delete;

    Ball& ball;
    /// Takes the kick; it draws nothing.
    Circle& circle;
    /// The rings of a normal and of an error ball.
    Image& c;
    Image& c2;

    bool kickable() const { return !ball.bandSparato; }
    /// Sets it moving by `rule`, and spinning by how far from its centre the finger passed.
    void kick(Vec2 finger, Vec2 foot, const KickRule& rule = kArcadeKick);
    /// A new ball: its flags cleared, in its place, moving.
    void serve(const ArcadeServe& serve, bool errorBall);
    /// Hides it and lets it drop off the screen through everything.
    void sink();
    /// For a kicked ball that has stopped short of the goal: below `stopLine` or beside the screen
    /// it sinks; elsewhere, on the crossbar say, it stays and may be kicked again, or no other ball
    /// would ever come. A ball that sinks wherever it stops sinks there too.
    void stopped(float stopLine);
    bool sinking() const { return ball.body.type() == BodyType::Kinematic; }
    /// The ring of its kind, as when it may be kicked.
    void showRing();

    /// The zone and the rings come along, and the rings turn.
    void follow();
    /// One frame of play: as `follow`, then as `flightStep`.
    void fly();
    /// One frame of flight, for a ball not sinking: a ball not yet kicked is damped; drag and curve
    /// act on a kicked ball; one that has come to rest low on the pitch sinks.
    void flightStep();

    /// Runs `action` later, unless another ball has been served meanwhile.
    Timer afterThisBall(Millis delay, std::function<void()> action);

private:
    void placeCompanions();
    void hideRings();
    void aimAt(BallTarget target);

    ArcadeFlight style_;
    int serves_ = 0;
};

}  // namespace play
