/*
 * Draws a level's ball with its three stars and animates the newly earned ones. The constructor
 * already shows the final state, so rivelaStelle() hides each new star before popping it in and
 * paces the bounce to end with the last.
 */
#include "kit/map/level_ball.hpp"

namespace kit {
namespace {

constexpr float kBallY = -7;
constexpr std::array<Vec2, 3> kStarPlaces{{{-15, 13.5F}, {0, 19.5F}, {15, 13.5F}}};

}  // namespace

LevelBall::LevelBall(Group& parent, int theme, const data::Stars& stars)
    : Group(parent),
      cerchi(at(createImage(*this, "back_palla_mappa.png", 44, 44), 0, kBallY + 4)),
      ball(at(creaPallaMappa(*this, theme), 0, kBallY)),
      stars_(stars) {
    cerchi.setAlpha(0.7F);
    for (std::size_t k = 0; k < stars.size(); ++k) {
        Image& star =
            createImage(*this, stars[k] ? "stella_piena.png" : "stella_vuota.png", 15, 15);
        star.setPosition(kStarPlaces[k]);
        // A level with no stars yet shows none of the empty ones either.
        if (data::countStars(stars) == 0) star.setAlpha(0);
        stelle_[k] = &star;
    }
}

void LevelBall::rivelaStelle(Scene& scene, const data::Stars& before) {
    Millis delay = 0ms;
    for (std::size_t k = 0; k < stars_.size(); ++k) {
        if (stars_[k] == before[k]) continue;
        tween(hidden(*stelle_[k]))
            .wait(delay)
            .to({.scale = 1.5, .alpha = 1}, 200ms, inQuad)
            .to({.scale = 1}, 200ms, outExpo)
            .then([&scene] { scene.playEffect("stella.mp3"); });
        delay += 300ms;
    }
    // The ball lands with the last star.
    if (delay > 0ms) bounce((delay + 100ms) / 2);
}

void LevelBall::bounce(Millis half) {
    tween(ball)
        .to({.y = kBallY - 15, .scale = 1.5}, half, inQuad)
        .to({.y = kBallY, .scale = 1}, half, outExpo);
    tween(ball.back).to({.rotation = 180}, half, inQuad).to({.rotation = 0}, half, outExpo);
}

}  // namespace kit
