#pragma once

#include <functional>
#include <string>

#include "kit/arcade/arcade_ball.hpp"
#include "play/arcade_rules.hpp"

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
/// and removed with everything it started when it is destroyed. Its pieces are in drawing order.
class SwipeBall {
public:
    SwipeBall(Group& layer, Vec2 place, const SwipeBallLook& look);
    SwipeBall(const SwipeBall&) = delete;
    ~SwipeBall();

    /// On the ground line, under the ball.
    Image& om_t;
    Ball& ball;
    Image& om;
    /// Takes the kick; it draws nothing.
    Circle& circle;
    Image& c;

    bool kickable() const { return !ball.bandSparato; }
    /// Sets it moving at half the finger's velocity within `limits`, spinning by how far from
    /// its centre `foot` lies.
    void kick(Vec2 finger, Vec2 foot, const KickRule& limits = kSwipeKick);
    /// Hides it with its shadows and lets it drop off the screen through everything.
    void sink();
    bool sinking() const { return ball.body.type() == BodyType::Kinematic; }

    /// The shadows, the zone and the ring come along, and the ring turns.
    void follow();
    /// One frame of flight: the air slows a kicked ball and its spin curves it until it touches
    /// something; one that has stopped outside the goal sinks.
    void fly();

    /// Runs `action` later, unless the ball has gone meanwhile.
    Timer after(Millis delay, std::function<void()> action) {
        return ball.after(delay, std::move(action));
    }

private:
    void stopped();

    bool sinksOnlyLow_;
    float ringAlpha_;
};

}  // namespace play
