/*
 * Works out where a ball enters and with what velocity, from the screen size and the style. The
 * first serve is fixed; later ones draw a start or an aim from the random source, unless the ball
 * rests on the ground.
 */
#include "play/serve.hpp"

namespace play {
namespace {

using engine::Random;
using engine::Size;
using engine::Vec2;

constexpr float kAbove = -64;
constexpr float kBeyondRight = 40;

// Both bounds lose their fraction first: 93.75 becomes 93.
float wholeBetween(Random& random, float low, float high) {
    return static_cast<float>(random.between(static_cast<int>(low), static_cast<int>(high)));
}

Serve restingServe(const ServeStyle& style, Size screen) {
    return {.from = {parkingPlace(style, screen).x, screen.height - 64}, .held = true};
}

Vec2 randomStart(Size screen, Random& random) {
    const auto [width, height] = screen;
    const float x = wholeBetween(random, width / 4, width + width / 4);
    // On a screen 320 wide, x is drawn between 80 and 400: up to 340 the ball drops in from above,
    // beyond that it enters at 360 from the right.
    if (x <= width + 20) return {x, kAbove};
    return {width + kBeyondRight, wholeBetween(random, height / 4, height / 3)};
}

/// Never towards the goal: a ball is thrown straight down or back up the pitch.
float aimX(Vec2 from, float width, Random& random) {
    if (from.y > kAbove) return wholeBetween(random, width / 4, width / 3);
    const float furthest = width / 2 + width / 5;
    if (from.x > furthest) return wholeBetween(random, width / 2, furthest);
    // Left of a quarter of the width the lower bound follows the ball, or the range would be
    // reversed: at width 320 and x 64 the aim lies between 63 and 64.
    return wholeBetween(random, from.x > width / 4 ? width / 4 : from.x - 1, from.x);
}

}  // namespace

Vec2 parkingPlace(const ServeStyle& style, Size screen) {
    if (style.palla_x == 0) return {screen.width + kBeyondRight, -60};
    return {screen.width / static_cast<float>(style.palla_x), kAbove};
}

Serve firstServe(const ServeStyle& style, Size screen) {
    if (style.palla_x == 0) return {parkingPlace(style, screen), {-300, 200}};
    if (style.palla_ferma) return restingServe(style, screen);
    return {parkingPlace(style, screen), {0, 200}};
}

Serve nextServe(const ServeStyle& style, Size screen, Random& random) {
    if (style.palla_x != 0 && style.palla_ferma) return restingServe(style, screen);
    const Vec2 from =
        style.palla_x == 0 ? randomStart(screen, random) : parkingPlace(style, screen);
    const Vec2 aim{aimX(from, screen.width, random),
                   wholeBetween(random, screen.height / 4, 0.6F * screen.height)};
    // The whole offset becomes the velocity, so a ball that starts further from its aim comes in
    // faster.
    Vec2 velocity = aim - from;
    // From behind the goal it is lobbed over it.
    if (from.x > screen.width) velocity.y /= -2;
    return {from, velocity};
}

}  // namespace play
