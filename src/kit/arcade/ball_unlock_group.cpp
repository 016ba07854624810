/*
 * Shows the unlocking of an album ball. ballSbloccato() unlocks it in the database, puts its
 * patterns on three balls and fades the backdrop; present() then flies the balls in while a frame
 * listener turns them and a timer recolours the first, and leads to the finale. close() slides the
 * screen out and calls resetSbloc(), which restores the starting state for the next show.
 */
#include "kit/arcade/ball_unlock_group.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/ball_looks.hpp"

namespace kit {
namespace {

constexpr int kDarkest = 26;
constexpr float kBallSide = 80;
constexpr float kBackdropAlpha = 0.4F;

void waitBelow(UnlockBall& ball) {
    const Size screen = ball.runtime().screen();
    ball.setPosition(screen.width / 2, screen.height + kBallSide);
    ball.setScale(0.5F);
    ball.setRotation(0);
    ball.om.setRotation(0);
    ball.setAlpha(0);
}

}  // namespace

// Moves one colour component per tick: up while there is headroom, then down to the darkest value,
// where the next component takes over.
void ColourCycle::tick() {
    int& component = colour[static_cast<std::size_t>(k)];
    if (rising && component + headroom <= 255) {
        component += rise;
        return;
    }
    component -= fall;
    rising = false;
    if (component >= kDarkest) return;
    // With a fall of 20, a component at 40 would reach 20 and is held at 26.
    component = kDarkest;
    rising = true;
    k = (k + 1) % 3;
}

Color ColourCycle::color() const {
    const auto part = [&](int i) {
        // A rise larger than the headroom can carry a component past 255.
        return static_cast<std::uint8_t>(std::clamp(colour[static_cast<std::size_t>(i)], 0, 255));
    };
    return rgb(part(0), part(1), part(2));
}

std::array<ColourCycle, 3> firstColourCycles() {
    return {ColourCycle{{255, 255, 255}, 0, 42, 24, 20}, ColourCycle{{26, 26, 26}, 1, 20, 20, 17},
            ColourCycle{{255, 26, 26}, 2, 10, 10, 15}};
}

UnlockBall::UnlockBall(Group& parent)
    : Gruppo(parent),
      layers(paintAlbumLayers(*this, {1, 1, {kWhite, kWhite, kWhite}}, kBallSide)),
      om(createImage(*this, "ambience/ball_om_g.png", kBallSide, kBallSide)) {
    createImage(*this, "ambience/ball_3d.png", kBallSide, kBallSide);
    // "ball_3d.png" was added after `om` and would cover it.
    om.toFront();
}

BallUnlockGroup::BallUnlockGroup(Group& parent, UnlockSetup setup)
    : UnlockScreen(parent, std::move(setup)),
      background(fullScreen(*this, "ambience/white.png", kBackdropAlpha)),
      background2(fullScreen(*this, "ambience/black2.png", 0)),
      ball_pres(add<UnlockBall>()),
      ball_pres2(add<UnlockBall>()),
      ball_pres3(add<UnlockBall>()) {
    back.toFront();
    addLocks({W() / 2, 40, 40, {250, 40}, 100});
    resetSbloc();
}

void BallUnlockGroup::resetSbloc() {
    // The fade must end before the alpha is set, or it would go on changing it.
    runtime().tweens().cancel(background);
    turning_.cancel();
    tim_.cancel();
    // close() leaves the screen one width to the right.
    setX(0);
    setAlpha(0);
    background.setAlpha(kBackdropAlpha);
    background2.setAlpha(0);
    for (UnlockBall* ball : {&ball_pres, &ball_pres2, &ball_pres3}) waitBelow(*ball);
    cycles_ = firstColourCycles();
    resetLocks();
}

void BallUnlockGroup::ballSbloccato(int album) {
    static_cast<void>(setup_.db.unlockBallAlbum(album));
    const data::AlbumBall patterns = setup_.db.albumBall(album).value_or(data::AlbumBall{});
    for (UnlockBall* ball : {&ball_pres, &ball_pres2, &ball_pres3}) {
        // Layer 0 keeps its base pattern; only the other two take the album's masks.
        ball->layers[1]->setMask(fmt::format("ambience/ball_mask{}.png", patterns.mask1),
                                 kBallSide / 200);
        ball->layers[2]->setMask(fmt::format("ambience/ball_mask{}.png", patterns.mask2),
                                 kBallSide / 200);
    }
    toFront();
    setAlpha(1);
    tween(background).to({.alpha = 0}, 300ms).then([this] { present(); });
}

void BallUnlockGroup::present() {
    turning_ = onFrame([this](const Frame&) {
        for (UnlockBall* ball : {&ball_pres, &ball_pres2, &ball_pres3}) {
            ball->setRotation(ball->rotation() + 1);
            // `om` is a child of the ball, so turning it back by the same amount keeps it upright.
            ball->om.setRotation(ball->om.rotation() - 1);
        }
    });
    tim_ = every(100ms, [this] { cycleColours(); });

    // Motions that overlap need a tween each, as the legs of one run in turn. All three balls
    // arrive after 900 ms: the second waits 200 and moves for 700, the third waits 400 and moves
    // for 500.
    tween(ball_pres).to({.x = W() / 3, .scale = 1.4F}, 900ms);
    tween(ball_pres).to({.alpha = 1}, 200ms);
    tween(ball_pres).to({.y = H() / 5}, 600ms, outQuad).to({.y = H() / 2}, 300ms);
    tween(ball_pres2).wait(200ms).to({.x = W() / 2, .scale = 0.6F}, 700ms);
    tween(ball_pres2).to({.alpha = 1}, 200ms);
    tween(ball_pres2)
        .wait(200ms)
        .to({.y = H() / 5}, 600ms, outQuad)
        .to({.y = H() / 4}, 100ms, inQuad);
    tween(ball_pres3).to({.alpha = 1}, 200ms);
    tween(ball_pres3).wait(400ms).to({.x = W() / 2 + W() / 12, .scale = 0.2F}, 500ms);
    tween(ball_pres3).wait(400ms).to({.y = H() / 4}, 500ms, outQuad);

    // Done at 1000 ms, just after the balls have arrived; only then does the finale start.
    tween(background2).wait(800ms).to({.alpha = 0.7F}, 200ms).then([this] {
        finale({.atStart = [this] { tween(background2).to({.alpha = 0.8F}, 200ms); }});
    });
}

void BallUnlockGroup::cycleColours() {
    for (std::size_t i = 0; i < cycles_.size(); ++i) {
        cycles_[i].tick();
        // Cycle i colours layer i, so there must be a layer for each cycle.
        ball_pres.layers[i]->setFill(cycles_[i].color());
    }
}

void BallUnlockGroup::close() {
    if (!beginClosing()) return;
    tween(back).to({.scale = 1}, 100ms).then([this] {
        turning_.cancel();
        tim_.cancel();
        tween(*this).to({.x = W()}, 100ms).then([this] {
            // Reset first, so that the callback finds the screen hidden and ready for another
            // ball.
            resetSbloc();
            if (setup_.closed) setup_.closed();
        });
    });
}

}  // namespace kit
