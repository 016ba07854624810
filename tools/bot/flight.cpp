#include "bot/flight.hpp"

namespace bot {
namespace {

using End = Flight::End;

constexpr float kRadius = kit::Ball::kRadius;
constexpr float kCrossbarRadius = 4;
/// Room left for what this model leaves out.
constexpr float kMargin = 1;
constexpr int kLongestFlight = 360;

// The velocity that one step adds: by gravity, and by each unit of force on the ball's 1.885 kg.
constexpr float kFall = 9.8F * 30 * kStepSeconds;
constexpr float kPush = 30 / 1.885F * kStepSeconds;
/// A kick sets half of the flick as a velocity and applies half as a force.
constexpr float kSpeedPerFlick = (1 + kPush) / 2;

bool touches(Vec2 ball, const Box& box, float margin) {
    const Vec2 nearest{std::clamp(ball.x, box.left, box.right),
                       std::clamp(ball.y, box.top, box.bottom)};
    const auto [dx, dy] = ball - nearest;
    return dx * dx + dy * dy < (kRadius + margin) * (kRadius + margin);
}

std::optional<End> endAt(const Pitch& pitch, Vec2 ball, int step) {
    if (pitch.wall && touches(ball, *pitch.wall, kMargin)) return End::Blocked;
    if (ball.x < pitch.goal.left - 3 * kRadius) return std::nullopt;

    if (pitch.glove && touches(ball, pitch.glove->after(static_cast<float>(step)), kMargin)) {
        return End::Blocked;
    }
    if ((ball - pitch.crossbar).length() < kRadius + kCrossbarRadius) return End::Crossbar;
    const Box frame{pitch.crossbar.x, pitch.crossbar.y, pitch.goal.right, pitch.goal.bottom};
    if (ball.x < pitch.goalLine || !touches(ball, frame, kMargin)) return std::nullopt;
    const bool throughMouth = ball.y > frame.top && ball.x < pitch.goalLine + kRadius;
    return throughMouth ? End::Goal : End::Blocked;
}

/// Moves the ball through one step, in strides short enough to miss nothing.
std::optional<End> advance(const Pitch& pitch, play::Crossing& ball, int step) {
    const int strides = 1 + static_cast<int>(ball.velocity.length() * kStepSeconds / 4);
    for (int done = 0; done < strides; ++done) {
        ball.position =
            ball.position + ball.velocity * (kStepSeconds / static_cast<float>(strides));
        if (const auto end = endAt(pitch, ball.position, step)) return end;
    }
    return play::isOut(ball.position, pitch.screen) ? std::optional(End::Out) : std::nullopt;
}

int eyePointsAt(const Slider& eye, const play::Crossing& ball, int step) {
    if (ball.velocity.x <= 0 || ball.position.x < eye.box.left - kRadius) return 0;
    if (!touches(ball.position, eye.after(static_cast<float>(step)), -kMargin)) return 0;
    // A sensor reports a step late, when it has slid on.
    const float centre = eye.after(static_cast<float>(step + 1)).centre().y;
    return play::eyePoints(std::abs(centre - ball.position.y));
}

void bounce(Flight& flight) {
    Vec2& velocity = flight.last.velocity;
    // Friction turns up to a third of the pace into spin, once.
    const float lost = std::min(std::abs(velocity.x) / 3, 0.3F * velocity.y);
    if (flight.bounces++ == 0) velocity.x -= std::copysign(lost, velocity.x);
    velocity.y /= -2;
}

}  // namespace

Flight predict(const Pitch& pitch, Vec2 from, Vec2 flick) {
    Flight flight{.last = {from, flick * kSpeedPerFlick}};
    play::Crossing& ball = flight.last;
    for (int step = 1; step <= kLongestFlight && flight.bounces < 3; ++step) {
        ball.velocity.y += kFall;
        if (const auto end = advance(pitch, ball, step)) {
            flight.end = *end;
            break;
        }
        if (pitch.eye && flight.eyePoints == 0) {
            flight.eyePoints = eyePointsAt(*pitch.eye, ball, step);
        }
        if (ball.position.y > pitch.floor && ball.velocity.y > 0) bounce(flight);
        flight.lob |= ball.position.y < -kRadius - kMargin;
        ball.velocity = ball.velocity + play::dragOn(ball.velocity, play::kLevelRules.air) * kPush;
    }
    return flight;
}

Vec2 flickFor(Vec2 distance, float steps) {
    // The air takes the same share of the velocity in every step, so both sums are geometric.
    constexpr double kLost = 0.01 * kPush;
    const double carried = (1 - std::pow(1 - kLost, steps)) / kLost;
    const double drop = kFall * kStepSeconds * (steps - (1 - kLost) * carried) / kLost;
    distance.y -= static_cast<float>(drop);
    return distance / static_cast<float>(carried * kStepSeconds * kSpeedPerFlick);
}

}  // namespace bot
