#pragma once

#include <functional>
#include <string>

#include "kit/arcade/arcade_ball.hpp"
#include "play/arcade_rules.hpp"
#include "play/ball_core.hpp"

namespace play {

/// How a ball of the swiping modes looks as it comes in.
struct SwipeBallLook {
    kit::BallKind kind;
    float ringAlpha = 0.7F;
    float circleRadius = 30;
    float ringSize = 45;
    /// The ring of an error ball; without one it shows none.
    std::string errorRing;
    /// A kicked ball that stops high on the pitch, on the goal's roof say, stays there and may be
    /// kicked again rather than sink.
    bool sinksOnlyLow = false;
};

/// One ball of the swiping modes with its shadows, its kick zone and its ring, made for one serve
/// and removed with everything it started when it is destroyed. Its pieces are in drawing order:
/// `om_t` on the ground line, `ball`, `om`, `circle` and `c`.
class SwipeBall : public BallCore {
public:
    SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look);
    ~SwipeBall();

    Image& om_t;
    Image& om;

    /// Sets it moving at half the finger's velocity within `limits`, spinning by how far from
    /// its centre `foot` lies.
    void kick(Vec2 finger, Vec2 foot, const KickRule& limits = kSwipeKick) {
        kickBy(finger, foot, limits);
    }
    /// One frame of flight: the air slows a kicked ball and its spin curves it until it touches
    /// something; one that has stopped outside the goal sinks.
    void fly() { flight(); }

    /// Runs `action` later, unless the ball has gone meanwhile.
    Timer after(Millis delay, std::function<void()> action) {
        return ball.after(delay, std::move(action));
    }

private:
    struct Made {
        BallShadows shadows;
        Ball& ball;
    };

    SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look, Made made);
    static Made make(Group& layer, Vec2 place, const kit::BallKind& kind);
};

}  // namespace play
