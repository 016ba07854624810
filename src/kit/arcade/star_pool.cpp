/*
 * Keeps a fixed set of star shapes and reuses them for each burst. The constructor draws a star's
 * size and colour once and leaves it hidden. A burst takes stars from the front of the list, and
 * fly() places each one, shows it and starts its tweens, the last of which parks it again.
 */
#include "kit/arcade/star_pool.hpp"

#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr int kBurstChannel = 16;
constexpr float kLargest = 20;
constexpr float kMaskSide = 28;
constexpr float kParkedScale = 0.3F;

Rect& makeStar(Group& layer, int index, Random& random) {
    const float side = kLargest / static_cast<float>(random.between(1, 3));
    const auto blue = static_cast<std::uint8_t>(40 * random.between(1, 5));
    Rect& star = layer.add<Rect>(side, side, rgb(255, 255, blue));
    star.setMask("ambience/stella_mask.png", side / kMaskSide);
    star.setRotation(5.0F * static_cast<float>(index));
    star.setScale(kParkedScale);
    return hidden(star);
}

// The rotation is not reset, so a star's next flight starts from the angle it has now.
void park(Rect& star) {
    star.setPosition(0, 0);
    star.setScale(kParkedScale);
    star.setAlpha(0);
}

}  // namespace

StarPool::StarPool(Group& layer) : runtime_(layer.runtime()) {
    Random& random = runtime_.decorRandom();
    for (int i = 1; i <= kStars; ++i) stars_.emplace_back(makeStar(layer, i, random));
}

void StarPool::burst(const Burst& burst) {
    if (!burst.sound.empty()) runtime_.audio().play(burst.sound, {.channel = kBurstChannel});
    const int count = runtime_.decorRandom().between(90, kStars);
    for (int i = 0; i < count; ++i) {
        // Gone with the layer that held it.
        if (Rect* star = stars_[static_cast<std::size_t>(i)].get()) fly(*star, burst);
    }
}

void StarPool::fly(Rect& star, const Burst& burst) {
    Random& random = star.runtime().decorRandom();
    // Stops a flight still under way, whose end would otherwise park the star in the middle of the
    // new one.
    star.runtime().tweens().cancel(star);
    const float y = burst.centre.y + (random.fraction() - 0.5F) * burst.spread.height / 2;
    star.setPosition(burst.centre.x + (random.fraction() - 0.5F) * burst.spread.width / 2, y);
    star.setAlpha(1);

    const Millis life = 100ms * random.between(9, 12);
    const auto rise = static_cast<float>(
        random.between(static_cast<int>(burst.riseLow), static_cast<int>(burst.riseHigh)));
    tween(star).to({.x = star.x() - static_cast<float>(random.between(-300, 200)),
                    .scale = 1,
                    .rotation = static_cast<float>(random.between(-1200, 1200))},
                   life);
    // Runs beside the tween above but lasts longer: with a life of 1000 ms the star moves by its
    // rise for 500, hangs for 250 and drops for 500, so it is parked at 1250, after the sideways
    // motion has ended.
    tween(star)
        .to({.y = y - rise}, life / 2, outQuad)
        .wait(life / 4)
        .to({.y = y + 100, .alpha = 0}, life / 2, inQuad)
        .then([&star] { park(star); });
}

}  // namespace kit
