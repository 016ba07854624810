#include "kit/arcade/star_burst.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"

namespace kit {
namespace {

constexpr int kBurstChannel = 16;
constexpr float kStarSide = 25;
constexpr Millis kFade = 100ms;

void throwStar(Group& layer, const Burst& burst, int index, Random& random) {
    const float side = kStarSide / static_cast<float>(random.between(1, 3));
    Image& star =
        createImage(layer, fmt::format("ambience/stella{}.png", random.between(1, 3)), side, side);
    star.setPosition(burst.centre.x + (random.fraction() - 0.5F) * burst.spread.width / 2,
                     burst.centre.y + (random.fraction() - 0.5F) * burst.spread.height / 2);
    star.setRotation(5.0F * static_cast<float>(index));

    const Millis life = 100ms * random.between(9, 12);
    const auto riseLow = static_cast<int>(burst.riseLow);
    const auto riseHigh = static_cast<int>(burst.riseHigh);
    tween(star).to({.x = burst.centre.x - static_cast<float>(random.between(-400, 400)),
                    .y = burst.centre.y - static_cast<float>(random.between(riseLow, riseHigh)),
                    .rotation = static_cast<float>(random.between(-1200, 1200))},
                   life);
    tween(star).wait(life - kFade).to({.scale = 0.4F, .alpha = 0}, kFade).thenRemove();
}

}  // namespace

void creaFuochi(Group& layer, const Burst& burst, BurstSize size) {
    Runtime& runtime = layer.runtime();
    if (!burst.sound.empty()) runtime.audio().play(burst.sound, {.channel = kBurstChannel});
    Random& random = runtime.decorRandom();
    const int count = random.between(size.fewest, size.most);
    for (int i = 1; i <= count; ++i) throwStar(layer, burst, i, random);
}

}  // namespace kit
