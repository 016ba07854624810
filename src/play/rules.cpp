#include "play/rules.hpp"

namespace play {

float speedOf(Vec2 velocity) {
    return std::floor(velocity.length());
}

float headingOf(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

Flick flickBetween(const Touch& from, const Touch& to, float fullPowerAbove) {
    const double perSecond = 1s / std::max<Millis>(to.time - from.time, 1ms);
    const Vec2 raw = (to.position - from.position) * static_cast<float>(perSecond);
    const float measured = speedOf(raw);
    if (measured == 0) return {};
    const float speed = measured > fullPowerAbove ? kHardestKick : measured;
    return {raw * (speed / raw.length()), speed};
}

float heatOf(float speed) {
    return std::clamp((speed - kFireSpeed) / (kHardestKick - kFireSpeed), 0.0F, 1.0F);
}

Vec2 dragOn(Vec2 velocity) {
    const float speed = speedOf(velocity);
    const float kept = speed >= 60 ? 0.99F : speed >= 20 ? 0.97F : 0.55F;
    return -velocity * (1 - kept);
}

Vec2 curveOn(Vec2 velocity, float spin) {
    if (std::abs(spin) <= 250) return {};
    return Vec2{0.01F, 0.04F} * (velocity.x * effectiveSpin(spin) / 1600);
}

float effectiveSpin(float spin) {
    return std::clamp(spin, -3200.0F, 3200.0F);
}

bool isOut(Vec2 ball, Size screen) {
    return ball.x > screen.width + screen.width / 8 || ball.x < -screen.width / 8 ||
           ball.y > screen.height + screen.height / 8;
}

float stopLine(float screenHeight) {
    return screenHeight - 145 * screenHeight / 480 - 2 * Ball::kRadius;
}

int goalPoints(const Crossing& crossing, const Shot& shot, float screenHeight) {
    const bool inOffTheBar = shot.bandTraversa() && !shot.bandSparato;
    const auto band = static_cast<int>((screenHeight - 25 - crossing.position.y) / 23);
    const auto multiplier = static_cast<float>(shot.countTraversa + 1);
    const auto pace = static_cast<int>(multiplier * crossing.velocity.length() / 25);
    return pace * (inOffTheBar ? 4 : std::max(band, 1));
}

std::optional<Porta::Shake> netShake(float vx, float slowest) {
    if (vx > 500) return Porta::Shake::Forte;
    if (vx > 100) return Porta::Shake::Medio;
    if (vx > slowest) return Porta::Shake::Piano;
    return std::nullopt;
}

int eyePoints(float distance) {
    if (distance < 5) return kEyeCentrePoints;
    if (distance < 10) return 90;
    return distance < 15 ? 30 : 10;
}

}  // namespace play
