#pragma once

#include <optional>
#include <string>
#include <variant>

#include "play/ball_shadows.hpp"
#include "play/rules.hpp"

namespace play {

/// The air of the ambience scenes, `ambienceDrag`.
struct AmbienceAir {
    /// What it leaves of the spin in a frame; without a figure it leaves the spin alone.
    std::optional<float> spinKept;
};

/// The push of a spin by the spin alone, `swipeCurve`.
struct SwipeCurve {};

/// How a kicked ball flies and where it stops.
struct BallFlight {
    /// Until it is kicked the ball is damped, so that a served ball comes to rest on the pitch.
    bool settlesUntilKicked = false;
    /// A rule by speed, which slows the spin as it slows the ball; or the ambience scenes' air.
    std::variant<AirRule, AmbienceAir> air = AmbienceAir{};
    std::variant<CurveRule, SwipeCurve> curve = SwipeCurve{};
    /// A kicked ball that stops high on the pitch, on the goal's roof say, stays there and may be
    /// kicked again rather than sink.
    bool staysHigh = false;
};

/// The touch target and the aim ring around a ball.
struct BallTarget {
    float hitRadius = 30;
    float ringSize = 45;
};

/// What sets one mode's ball apart: the zone and the rings around it, and its flight.
struct BallLook {
    BallTarget target;
    std::string ring = "cerchio3.png";
    /// The ring of an error ball, for a ball that is served as either kind; a ball made for one
    /// kind has the one ring.
    std::string errorRing;
    float ringAlpha = 0.8F;
    /// The ring turns faster by this much for each crossbar hit.
    int ringTurnsPerHit = 0;
    BallFlight flight;
};

/// A ball of the earlier modes with what follows it: its kick zone, its rings and any shadows.
/// The zone and the rings are made in `parent` in drawing order.
class BallCore {
public:
    /// The zone stands at `zoneAt` until the first `follow`.
    BallCore(Group& parent, Ball& ball, Vec2 zoneAt, BallLook look,
             std::optional<BallShadows> shadows = std::nullopt);
    BallCore(const BallCore&) = delete;

    Ball& ball;
    /// Takes the kick; it draws nothing.
    Circle& circle;
    /// The ring of a normal ball, or the one ring of a ball made for one kind.
    Image& c;

    bool kickable() const { return !ball.bandSparato; }
    /// Hides it with what follows it and lets it drop off the screen through everything.
    void sink();
    bool sinking() const { return ball.body.type() == BodyType::Kinematic; }
    /// For a kicked ball that has stopped short of the goal: below `stopLine` or beside the screen
    /// it sinks, and so it does anywhere unless it `staysHigh`; one that stays may be kicked again,
    /// or no other ball would ever come.
    void stopped(float stopLine);
    /// The ring of its kind, as when it may be kicked.
    void showRing();
    /// The zone, the rings and the shadows come along, and the rings turn.
    void follow();

protected:
    /// Sets it moving as `rule` has a finger kick it, spinning by how far from its centre `foot`
    /// lies.
    void kickBy(Vec2 finger, Vec2 foot, const KickRule& rule);
    /// One frame of flight: the air slows a kicked ball and its spin curves it until it touches
    /// something; one that stops is `stopped`.
    void flight();
    void placeCompanions();
    void hideRings();
    /// Sizes the zone and the rings.
    void aimAt(BallTarget target);

    /// Only on a ball served as either kind.
    Image* errorRing_;

private:
    BallLook look_;
    std::optional<BallShadows> shadows_;
};

}  // namespace play
