#pragma once

#include <functional>
#include <memory>

#include "play/ball_contacts.hpp"
#include "play/fixed_sounds.hpp"
#include "play/swipe_ball.hpp"
#include "play/swipe_rules.hpp"

namespace play {

/// How a mode's balls come in.
struct BallStreamFigures {
    /// Of the first ball, which comes in from above the top-right corner without spin.
    Vec2 firstVelocity;
    /// How the later ones come in.
    StreamServe serves;
    /// How each looks, whatever its kind; the first ball's ring is fully seen.
    SwipeBallLook look;
};

/// The balls of a swiping mode, one at a time: each is made for its serve and gone once it leaves
/// the screen. While play is on, the ball in play is followed and flies, and hears the finger
/// and what it meets.
class BallStream {
public:
    struct Hooks {
        /// A finger moves over the ball in play.
        std::function<void(const Touch&)> touched;
        /// What the ball does against each body it meets.
        BallContacts contacts;
        /// The ball has left the screen and is gone; `costs` says whether that is an error.
        std::function<void(bool costs)> left;
    };

    /// A ball that is not an error ball is of `kind`; its kick sounds on `kickChannel`.
    BallStream(kit::Scene& scene, Group& layer, BallStreamFigures figures, kit::BallKind kind,
               const FixedSounds& sounds, int kickChannel, Hooks hooks);
    BallStream(const BallStream&) = delete;

    /// The first ball, never an error ball.
    void serveFirst();
    /// The next ball of a game with this many goals.
    void serve(int goals, bool errorBall);
    /// The ball in play, if any.
    SwipeBall* ball() const { return ball_.get(); }

    /// Kicks the ball in play, unless there is none or it is kicked already; says whether it was.
    bool kick(Vec2 finger, Vec2 foot, const KickRule& limits = kSwipeKick);
    /// The ball has met the goal line: 300 ms later, unless it has gone, it sinks into the goal
    /// and `settled` runs with where and how fast it met the line.
    void settleLater(const engine::Contact& contact,
                     std::function<void(const Crossing&, const Ball&)> settled);

    /// Play is on, or off: the ball flies and listens, or neither.
    void attach();
    void detach();

private:
    void listenToBall();
    void step();
    void ballLeft();

    kit::Scene& scene_;
    Group& layer_;
    const BallStreamFigures figures_;
    const kit::BallKind kind_;
    const FixedSounds& sounds_;
    const int kickChannel_;
    Hooks hooks_;
    std::unique_ptr<SwipeBall> ball_;
    Subscription frame_;
    Subscription kick_;
    Subscription contacts_;
};

}  // namespace play
