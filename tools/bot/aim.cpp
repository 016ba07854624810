#include "bot/aim.hpp"

#include <vector>

namespace bot {
namespace {

using End = Flight::End;

/// Of a full-power shot just under the crossbar.
constexpr float kBestPlainGoal = 150;

/// Where to send a ball that is to be there in so many steps.
std::vector<Vec2> marksFor(const Pitch& pitch, Intent intent, float steps) {
    const Vec2 bar = pitch.crossbar;
    const auto inMouth = [&](float belowBar) { return Vec2{pitch.goalLine, bar.y + belowBar}; };
    const auto onGround = [&](float before) { return Vec2{pitch.goalLine - before, pitch.floor}; };
    switch (intent) {
        case Intent::Goal:
        case Intent::Points:
            return {inMouth(25), inMouth(36), inMouth(48), inMouth(60), inMouth(72), onGround(40)};
        case Intent::Lob: return {bar, inMouth(65), onGround(20), onGround(40), onGround(70)};
        case Intent::Crossbar: return {bar, bar - Vec2{0, 7}, bar + Vec2{0, 7}};
        case Intent::Away: {
            const auto [width, height] = pitch.screen;
            return {{0, height / 2}, {0, 0}, {0, -height}, {width, 0}, {width, -height}};
        }
        default: {
            const Vec2 eye = pitch.eye->after(steps).centre();
            return {eye - Vec2{14, 0}, eye - Vec2{4, 18}, eye + Vec2{-4, 18}};
        }
    }
}

float goalWorth(const Pitch& pitch, const Flight& flight) {
    if (flight.end != End::Goal) return 0;
    const int points =
        play::goalPoints(flight.last, {}, pitch.screen.height, play::kLevelRules.points) +
        flight.eyePoints;
    return static_cast<float>(points) / kBestPlainGoal;
}

/// A soft hit in the middle of the bar sends the ball back where it can be kicked again.
float crossbarWorth(const Pitch& pitch, const Flight& flight) {
    if (flight.end != End::Crossbar) return 0;
    const auto [place, velocity] = flight.last;
    const Vec2 normal = (place - pitch.crossbar) / (place - pitch.crossbar).length();
    const float impact = -(velocity.x * normal.x + velocity.y * normal.y);
    const Vec2 rebound = velocity + normal * (1.6F * impact);
    return rebound.x < -40 ? 1 - std::abs(rebound.length() - 250) / 1500 : 0.2F;
}

/// 0 for a flight that fails the intent.
float worthOf(const Pitch& pitch, const Flight& flight, Intent intent) {
    const bool goal = flight.end == End::Goal;
    const float evenIfWide = goal ? 1 : 0.3F;
    switch (intent) {
        case Intent::Goal: return goal ? 1 + goalWorth(pitch, flight) / 4 : 0;
        case Intent::Points: return goalWorth(pitch, flight);
        // A lob that comes back off the bar is still a lob when the next kick scores.
        case Intent::Lob: return !flight.lob ? 0 : goal ? 1 : crossbarWorth(pitch, flight) / 2;
        case Intent::Crossbar: return crossbarWorth(pitch, flight);
        case Intent::Eye: return flight.eyePoints > 0 ? evenIfWide : 0;
        case Intent::EyeCentre: return flight.eyePoints == play::kEyeCentrePoints ? evenIfWide : 0;
        case Intent::EyeButNoGoal: return flight.eyePoints > 0 && flight.end == End::Out ? 1 : 0;
        case Intent::Away: return flight.end == End::Out ? flight.last.velocity.length() : 0;
    }
    return 0;
}

struct Prospect {
    Aim aim;
    float worth = 0;
};

/// Averages over the ways in which the hand may stray. Bumps make a bounce a gamble.
Prospect weigh(const Pitch& pitch, Vec2 ball, Vec2 flick, Intent intent, const Skill& skill) {
    constexpr Vec2 kStrays[] = {{0, 0},    {0.7F, 0},   {-0.7F, 0}, {0, 0.7F}, {0, -0.7F},
                                {1.4F, 1}, {-1.4F, -1}, {1.4F, -1}, {-1.4F, 1}};
    constexpr float kShare = 1.0F / std::size(kStrays);
    Prospect prospect{{flick}};
    for (const auto [inAngle, inSpeed] : kStrays) {
        const Flight flight = predict(pitch, ball, mishit(flick, skill, inAngle, inSpeed));
        const float worth = worthOf(pitch, flight, intent);
        if (worth <= 0 && prospect.worth == 0) break;
        prospect.worth += worth * kShare / static_cast<float>(1 + flight.bounces);
        prospect.aim.chance += worth > 0 ? kShare : 0;
    }
    return prospect;
}

}  // namespace

std::optional<Aim> takeAim(const Pitch& pitch, Vec2 ball, Intent intent, const Skill& skill) {
    // Even a perfect hand keeps clear of the edges, since the prediction is not perfect.
    Skill wary = skill;
    wary.angleError = std::max(skill.angleError, 0.5F);
    wary.speedError = std::max(skill.speedError, 0.01F);

    Prospect best;
    for (float steps = 1.5F; steps < 240; steps *= 1.08F) {
        // A slow, high ball is a last resort.
        if (steps > 50 && best.aim.chance > 0.5F && intent != Intent::Lob) break;
        for (const Vec2 mark : marksFor(pitch, intent, steps)) {
            const Vec2 flick = flickFor(mark - ball, steps);
            if (flick.length() > skill.hardestFlick) continue;
            const Prospect prospect = weigh(pitch, ball, flick, intent, wary);
            if (prospect.worth > best.worth) best = prospect;
        }
    }
    // A sure goal for few points may be worth waiting out.
    if (intent == Intent::Points) best.aim.chance = std::min(best.aim.chance, best.worth);
    return best.worth > 0 ? std::optional(best.aim) : std::nullopt;
}

Vec2 mishit(Vec2 flick, const Skill& skill, float inAngle, float inSpeed) {
    const float speed = flick.length() * std::max(0.2F, 1 + inSpeed * skill.speedError);
    const float angle = engine::toRadians(play::headingOf(flick) + inAngle * skill.angleError);
    return Vec2{std::cos(angle), std::sin(angle)} * std::min(speed, play::kHardestKick);
}

}  // namespace bot
