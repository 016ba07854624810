/*
 * Holds the arithmetic of the time games: the clock, the finger's stroke, the spin and the serves.
 * Apart from the clock's own seconds, the functions keep no state; the serves and the error period
 * draw from the generator they are given.
 */
#include "scenes/earlier/time/time_rules.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

void GameClock::lose(int by) {
    seconds = std::max(0, seconds - by);
}

Vec2 fingerVelocity(Vec2 from, Vec2 to, Millis elapsed) {
    // The floor keeps the division finite when two places share a timestamp. A move of 3 units in
    // 20 ms gives 3 * 50 = 150 units a second.
    const auto dt = std::max<Millis>(elapsed, std::chrono::milliseconds(1));
    return (to - from) * static_cast<float>(std::chrono::seconds(1) / dt);
}

Vec2 timeKick(Vec2 finger) {
    return play::kickFrom(finger, kTimeKick);
}

bool sweepsThrough(Vec2 from, Vec2 to, Vec2 ball) {
    // This tests the rectangle that the stroke spans, not the line itself. The comparisons are
    // strict, so a level stroke spans no height and fails.
    return from.x < ball.x && ball.x < to.x && std::min(from.y, to.y) < ball.y &&
           ball.y < std::max(from.y, to.y);
}

// A spin of 650 gives {0.8125, 1} and one of -650 gives {0.8125, -1}; within 250 either way there
// is no push.
Vec2 timeCurve(float spin) {
    constexpr float kThreshold = 250;
    if (spin > kThreshold) return {std::abs(spin) / 800, (spin - kThreshold) / 400};
    if (spin < -kThreshold) return {std::abs(spin) / 800, (spin + kThreshold) / 400};
    return {};
}

play::ArcadeServe timeServe(engine::Random& random, float screenWidth, int goals, bool iPad) {
    const int r = random.between(1, 400);
    const float reach = iPad ? 600 : 450;
    const int s = goals + 80;
    const int u =
        s < 150 ? random.between(static_cast<int>(1.9 * s), 3 * s) : random.between(300, 450);
    auto torque = static_cast<float>(random.between(-105, 20));
    // A low draw comes in from beyond the right edge, a higher one from above the top.
    const float e = r < 150 ? static_cast<float>(r + 40) : 0;
    // With `r` at 100, `e` is 140 and `d` is -40, so the ball starts 40 beyond the right edge at
    // height 100. With `r` at 200 it starts at `W - 200`, 40 above the top.
    const float d = static_cast<float>(r) - e;
    const float W = screenWidth;
    // A ball drawn beyond the limit is held at it and loses spin; any ball at it drops straight.
    if (W - d < W / 2.5F)
        return {{W / 2.5F, e - 40}, {0, 2.0F * static_cast<float>(u)}, torque - 70};
    const float x = W - d;
    if (x == W / 2.5F) return {{x, e - 40}, {0, 2.0F * static_cast<float>(u)}, torque};
    const float across = static_cast<float>(std::min(s, 200)) / 2 * (x / 240);
    return {{x, e - 40}, {-(reach - d) - across, static_cast<float>(u) - 2 * e}, torque};
}

play::ArcadeServe pointsServe(engine::Random& random, float screenWidth, int goals) {
    const int r = random.between(1, 400);
    const int s =
        goals < 150 ? random.between(13 * goals / 10, 20 * goals / 10) : random.between(200, 300);
    auto torque = static_cast<float>(random.between(-70, 20));
    const float drop = r < 100 ? static_cast<float>(r) : 0;
    const float inward = static_cast<float>(r) - drop;
    const float W = screenWidth;
    if (W - inward < W / 2.5F)
        return {{W / 2.5F, drop}, {0, 2.0F * static_cast<float>(s)}, torque - 70};
    const float x = W - inward;
    if (x == W / 2.5F) return {{x, drop}, {0, 2.0F * static_cast<float>(s)}, torque};
    const float across = static_cast<float>(std::min(goals + 110, 200)) / 2 * x / 240;
    // A ball that enters lower is sent more upwards: a `drop` of 50 takes 100 off its downward
    // speed.
    return {{x, drop}, {-(300 - inward) - across, static_cast<float>(s) - 2 * drop}, torque};
}

int drawErrorPeriod(engine::Random& random) {
    return random.between(5, 8);
}

bool isErrorBall(int ballNumber, int period) {
    // With a period of 6 these are balls 6, 12, 18 and so on. The period must not be 0.
    return ballNumber > 1 && ballNumber % period == 0;
}

}  // namespace scenes
