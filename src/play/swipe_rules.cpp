/*
 * Holds the calculations of the swiping modes: whether a stretch of the finger's path crosses a
 * ball, how spin bends its flight and how the next ball comes in. No state is kept here;
 * streamServe() only advances the random source.
 */
#include "play/swipe_rules.hpp"

namespace play {

bool swipeCrosses(Vec2 from, Vec2 to, Vec2 ball) {
    const bool across = from.x < ball.x && ball.x < to.x;
    const bool within = std::min(from.y, to.y) < ball.y && ball.y < std::max(from.y, to.y);
    return across && within;
}

Vec2 swipeCurve(float spin) {
    // A spin of 400 pushes by 0.5 across and 0.375 down, and -400 by 0.5 across and 0.375 up.
    if (spin > 250) return {spin / 800, (spin - 250) / 400};
    if (spin < -250) return {-spin / 800, (spin + 250) / 400};
    return {};
}

ArcadeServe streamServe(engine::Random& random, Size screen, int goals, bool tablet,
                        const StreamServe& rule) {
    const int r = random.between(1, rule.widestDraw);
    // Below 150 the ball enters from the right: a draw of 100 puts it at W + 40, y 100. A draw of
    // 300 puts it at W - 300, y -40, above the screen.
    const int drop = r < 150 ? r + 40 : 0;
    const int pace = goals + rule.headStart;
    // With the default rule, a pace of 80 draws a fall between 152 and 240.
    const int fall =
        pace < 150 ? random.between(rule.slowFallLow * pace / 10, rule.slowFallHigh * pace / 10)
                   : random.between(rule.fastFall.first, rule.fastFall.second);
    auto torque = static_cast<float>(random.between(rule.torque.first, rule.torque.second));

    const float W = screen.width;
    const auto inward = static_cast<float>(r - drop);
    float x = W - inward;
    const float y = static_cast<float>(drop) - 40;
    // A ball drawn beyond the limit is held at it and loses spin; any ball at it drops straight.
    if (x < W / 2.5F) {
        x = W / 2.5F;
        torque -= 70;
    }
    if (x == W / 2.5F) return {{x, y}, {0, 2 * static_cast<float>(fall)}, torque};
    const float base = tablet ? rule.tabletSpeed : rule.baseSpeed;
    const auto hurry = static_cast<float>(std::min(pace, 200));
    const Vec2 velocity{-(base - inward) - hurry / 2 * x / 240,
                        static_cast<float>(fall) - 2 * static_cast<float>(drop) + rule.lift};
    return {{x, y}, velocity, torque};
}

}  // namespace play
