#pragma once

#include <functional>

#include "play/arcade_rules.hpp"
#include "play/ball_core.hpp"

namespace play {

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
    std::variant<CurveRule, SwipeCurve> curve = kArcadeRules.curve;
    /// The air of the ambience scenes takes a fiftieth of the spin each frame.
    bool spinFades = true;
    /// A kicked ball that stops high on the pitch, on the crossbar say, stays there and may be
    /// kicked again; otherwise it sinks wherever it stops.
    bool sinksOnlyLow = true;
};

/// The one ball of an arcade game, used again for every serve, with its kick zone and the ring of
/// each kind that follow it. Its members are in drawing order.
class ArcadeBall : public BallCore {
public:
    /// Follows `ball`, which the caller has just made in `parent`.
    ArcadeBall(Group& parent, Ball& ball, ArcadeFlight style = {});

    /// The ring of an error ball.
    Image& c2;

    /// Sets it moving by `rule`, and spinning by how far from its centre the finger passed.
    void kick(Vec2 finger, Vec2 foot, const KickRule& rule = kArcadeKick) {
        kickBy(finger, foot, rule);
    }
    /// A new ball: its flags cleared, in its place, moving.
    void serve(const ArcadeServe& serve, bool errorBall);
    /// One frame of play: as `follow`, then as `flightStep`.
    void fly();
    /// One frame of flight: a ball not yet kicked is damped; drag and curve act on a kicked ball;
    /// one that has come to rest is `stopped`.
    void flightStep() { flight(); }

    /// Runs `action` later, unless another ball has been served meanwhile.
    Timer afterThisBall(Millis delay, std::function<void()> action);

private:
    BallTarget served_;
    int serves_ = 0;
};

}  // namespace play
