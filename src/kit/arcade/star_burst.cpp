/*
 * Throws a burst of short-lived pictures: one call plays the sound, if one is named, picks how
 * many stars to make and gives each its own random size, start and flight. A star carries two
 * tweens that run side by side, one for the flight and one for its fading, and the second removes
 * it.
 */
#include "kit/arcade/star_burst.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr float kStarSide = 25;
constexpr Millis kFade = 100ms;

std::string pictureOf(const StarFigures& stars, Random& random) {
    if (stars.onePicture) return "ambience/stella.png";
    return fmt::format("ambience/stella{}.png", random.between(1, 3));
}

void throwStar(Group& layer, const Burst& burst, const StarFigures& stars, int index,
               Random& random) {
    const float side = kStarSide / static_cast<float>(random.between(1, stars.smallest));
    Image& star = createImage(layer, pictureOf(stars, random), side, side);
    // The fraction is centred on 0 and the spread halved, so a spread of 100 puts a star at most
    // 25 to either side.
    star.setPosition(burst.centre.x + (random.fraction() - 0.5F) * burst.spread.width / 2,
                     burst.centre.y + (random.fraction() - 0.5F) * burst.spread.height / 2);
    star.setRotation(5.0F * static_cast<float>(index));

    const Millis life = 100ms * random.between(9, stars.longest);
    const auto riseLow = static_cast<int>(burst.riseLow);
    const auto riseHigh = static_cast<int>(burst.riseHigh);
    tween(star).to(
        {.x = burst.centre.x - static_cast<float>(random.between(-stars.across, stars.across)),
         .y = burst.centre.y - static_cast<float>(random.between(riseLow, riseHigh)),
         .rotation = static_cast<float>(random.between(-stars.turn, stars.turn))},
        life);
    if (stars.fadesThroughout) {
        tween(star).to({.alpha = 0}, life).thenRemove();
        return;
    }
    // Waiting for all but the last 100 ms makes both tweens end together: a life of 900 ms is 800
    // of waiting and 100 of shrinking.
    tween(star).wait(life - kFade).to({.scale = 0.4F, .alpha = 0}, kFade).thenRemove();
}

}  // namespace

void creaFuochi(Group& layer, const Burst& burst, const StarFigures& stars) {
    Runtime& runtime = layer.runtime();
    if (!burst.sound.empty()) runtime.audio().play(burst.sound, {.channel = stars.channel});
    Random& random = runtime.decorRandom();
    const int count = random.between(stars.fewest, stars.most);
    for (int i = 1; i <= count; ++i) throwStar(layer, burst, stars, i, random);
}

}  // namespace kit
