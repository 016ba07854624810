/*
 * Works out kicks, air forces, bounds and points from the values passed in, and keeps no state.
 * Finger motion becomes a flick and then a kick, drag and curve act on the flight, and a crossing
 * of the goal line becomes points. y grows downwards throughout.
 */
#include "play/rules.hpp"

namespace play {

float speedOf(Vec2 velocity) {
    return std::floor(velocity.length());
}

float headingOf(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

Flick flickBetween(const Touch& from, const Touch& to, float fullPowerAbove) {
    // At least 1 ms, so events with equal times do not divide by zero. A move of 30 in 20 ms gives
    // 1500 a second.
    const double perSecond = 1s / std::max<Millis>(to.time - from.time, 1ms);
    const Vec2 raw = (to.position - from.position) * static_cast<float>(perSecond);
    const float measured = speedOf(raw);
    // This also keeps the division by raw.length() below from meeting a zero.
    if (measured == 0) return {};
    const float speed = measured > fullPowerAbove ? kHardestKick : measured;
    return {raw * (speed / raw.length()), speed};
}

// A speed of 1350 gives 0.5.
float heatOf(float speed) {
    return std::clamp((speed - kFireSpeed) / (kHardestKick - kFireSpeed), 0.0F, 1.0F);
}

Vec2 kickFrom(Vec2 finger, const KickRule& rule) {
    const Vec2 strike = finger * rule.strength;
    // Each axis is held on its own, so a strong kick can change direction; `least` must not exceed
    // `most`.
    const Vec2 held{std::clamp(strike.x, rule.least.x, rule.most.x),
                    std::clamp(strike.y, rule.least.y, rule.most.y)};
    return held / 2;
}

float dragKept(float speed, const AirRule& air) {
    if (speed >= air.fastFrom) return air.fastKept;
    return speed >= air.midFrom ? air.midKept : air.slowKept;
}

Vec2 dragOn(Vec2 velocity, const AirRule& air) {
    // Under kLevelRules a ball at 40 keeps 0.97, so the force is 3 per cent of its velocity,
    // backwards.
    return -velocity * (1 - dragKept(speedOf(velocity), air));
}

Vec2 curveOn(Vec2 velocity, float spin, const CurveRule& curve) {
    const float w = effectiveSpin(spin);
    if (std::abs(w) <= 250) return {};
    const float push = velocity.x * std::abs(w) / 1600;
    const float turn = w < 0 ? -1.0F : 1.0F;
    // Under kLevelRules, a forward speed of 800 with spin -1600 gives a push of 800 and so (-8,
    // -32), which is back and up.
    return {curve.share.x * push * (curve.forwardTurnsWithSpin ? turn : 1),
            curve.share.y * push * turn};
}

float effectiveSpin(float spin) {
    return std::clamp(spin, -3200.0F, 3200.0F);
}

bool isOut(Vec2 ball, Size screen) {
    // On a screen 480 by 320 a ball is out beyond x 540, left of -60 or below 360.
    return ball.x > screen.width + screen.width / 8 || ball.x < -screen.width / 8 ||
           ball.y > screen.height + screen.height / 8;
}

float stopLine(float screenHeight) {
    return screenHeight - 145 * screenHeight / 480 - 2 * Ball::kRadius;
}

int heightBand(float y, float screenHeight, const PointsRule& rule) {
    const float above =
        rule.bandsGrowWithScreen ? rule.firstBandAbove * screenHeight / 480 : rule.firstBandAbove;
    // On a screen 320 high with the first band at 25, y 226 gives 69 / 23 = 3, while y 290 gives 0
    // and is raised to 1.
    return std::max(1, static_cast<int>((screenHeight - above - y) / 23));
}

int goalPoints(const Crossing& crossing, const Shot& shot, float screenHeight,
               const PointsRule& rule) {
    const bool inOffTheBar = shot.bandTraversa() && !shot.bandSparato;
    const int band = inOffTheBar ? 4 : heightBand(crossing.position.y, screenHeight, rule);
    const auto multiplier = static_cast<float>(shot.countTraversa + 1);
    // The fraction is dropped before the band multiplies: speed 510 after one crossbar hit gives
    // 40.8, so 40, and band 3 makes it 120.
    return static_cast<int>(multiplier * crossing.velocity.length() / 25) * band;
}

std::optional<Porta::Shake> netShake(float vx, float slowest) {
    if (vx > 500) return Porta::Shake::Forte;
    if (vx > 100) return Porta::Shake::Medio;
    // A `slowest` of 100 or more leaves no room for this shake.
    if (vx > slowest) return Porta::Shake::Piano;
    return std::nullopt;
}

int eyePoints(float distance) {
    // The limits are strict: exactly 5 pays 90 and exactly 15 pays 10.
    if (distance < 5) return kEyeCentrePoints;
    if (distance < 10) return 90;
    return distance < 15 ? 30 : 10;
}

}  // namespace play
