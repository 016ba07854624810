/*
 * Turns flicks into kicks and the ball's contacts into crossbar hits and goals. A touch kicks the
 * ball, each frame flies it and checks whether it is out, and the first contact with the goal line
 * starts a short wait before onGoal. Flags on the ball link these steps: sensor_band marks the
 * crossing and countTraversa the hits on the bar. Touches and frames do nothing while the physics
 * is stopped.
 */
#include "play/shots.hpp"

namespace play {
namespace {

constexpr const char* kFireSound = "fire.mp3";
constexpr const char* kNetSound = "rete.mp3";
constexpr const char* kCrossbarCheer = "traversa.mp3";

}  // namespace

Shots::Shots(Scene& scene, Field& field, BallInPlay& ball, ShotStyle style, Calls calls)
    : swipe(scene, field.strGroup),
      scene_(scene),
      field_(field),
      inPlay_(ball),
      ball_(ball.ball),
      style_(std::move(style)),
      calls_(std::move(calls)) {
    // Read from style_, because the parameter has been moved from by now.
    for (const char* sound : {style_.kickSound.c_str(), kFireSound, kNetSound, kCrossbarCheer}) {
        scene.runtime().audio().preload(sound);
    }
    ball.circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    ball_.body.onContact(scene, [this](const Contact& contact) { meet(contact); });
    scene.onFrame([this](Frame) { step(); });
}

void Shots::touchBall(const Touch& touch) {
    if (!live() || !touch.moved() || !swipe.follows(touch) || !inPlay_.kickable()) return;
    if (style_.needsScreenLayer && scene_.levelT != Layer::Screen) return;

    // The swipe hears this event after the ball does, so last() is still the finger's previous
    // event. Were it updated first, the flick would have no length.
    const Flick flick = flickBetween(swipe.last(), touch, style_.fullPowerAbove);
    if (flick.speed > kFireSpeed) scene_.playEffect(kFireSound, heatOf(flick.speed));
    inPlay_.kick(flick, swipe.last().position);
    field_.strGroup.hitMark(touch.position, swipe.angle());
    scene_.playEffect(style_.kickSound);
}

void Shots::step() {
    if (!live()) return;
    inPlay_.fly(field_.strGroup, style_.smokeRange);
    // While the goal's timer is pending, a ball off the screen is not yet out, so onGoal comes
    // before onOut.
    if (settling_.active() || !isOut(ball_.position(), scene_.runtime().screen())) return;
    field_.strGroup.hideMultiplier();
    field_.strGroup.putOutFire();
    calls_.onOut();
}

void Shots::meet(const Contact& contact) {
    const std::string& other = contact.other.myName();
    if (contact.phase == Contact::Phase::Ended) {
        if (other == "Traversa" && !ball_.sensor_band) ball_.bandSparato = false;
        return;
    }
    ball_.band_col = true;
    if (other == "Ground") {
        scene_.playEffect(field_.campo.sound);
    } else if (other == "Traversa") {
        hitCrossbar();
    } else if (other == "sensor" || (other == "Porta" && field_.onGoalLine(contact.position))) {
        // A fast ball reaches the net in the very step that takes it over the line. The sensor
        // would report it a step later, on the rebound and with half its speed gone.
        crossLine({contact.position, contact.velocity});
    }
}

void Shots::hitCrossbar() {
    scene_.playEffect(field_.traversa.sound);
    scene_.playEffect(kCrossbarCheer);
    // Raised before the multiplier is shown: the first hit shows 2, the second 3.
    ++ball_.countTraversa;
    // Undoes the mark that meet() has just set, so the bar, unlike the ground, leaves it false.
    ball_.band_col = false;
    inPlay_.showRing(true);
    if (!ball_.band_err) {
        const Box goal = field_.porta.box();
        field_.strGroup.showMultiplier(ball_.countTraversa + 1,
                                       Vec2{goal.left, goal.top} + style_.multiplierFrom);
    }
    if (calls_.onCrossbar) calls_.onCrossbar();
}

void Shots::crossLine(const Crossing& crossing) {
    // The sensor and the goal can both report one crossing; only the first counts.
    if (std::exchange(ball_.sensor_band, true)) return;
    if (const auto shake = netShake(crossing.velocity.x, style_.slowestNetShake)) {
        field_.porta.setSequence(*shake);
        scene_.playEffect(kNetSound);
    }
    field_.porta.shake();
    scene_.playEffect(field_.rect.sound);
    if (calls_.onGoalLine) calls_.onGoalLine();

    // The points are worked out when the timer fires, so a crossbar hit during the wait is still
    // counted. The place and velocity are those of the crossing.
    settling_ = scene_.after(300ms, [this, crossing] {
        inPlay_.sink();
        ball_.bandRete = true;
        calls_.onGoal(goalPoints(crossing, ball_, scene_._H, kLevelRules.points),
                      crossing.position);
    });
}

}  // namespace play
