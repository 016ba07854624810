/*
 * Runs three unlock screens on one shared ending. Each constructor stores the unlock, builds its
 * pictures, calls addLocks() and starts a chain in which the end of one item starts the next. When
 * the items run out the chain calls finale(), which opens the lock, fires the burst, lands the
 * banner and brings `back` down. addLocks() must come before finale() and resetLocks(), as both
 * use the pictures and heights it sets.
 */
#include "kit/arcade/unlock_screens.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/arcade/digits.hpp"
#include "kit/arcade/finish_line.hpp"

namespace kit {
namespace {

constexpr float kBackRestY = 30;
constexpr float kBackWaitY = -130;
constexpr float kOpenLockShift = 25.75F;

/// The field and ball screens' banner, narrowed to stay within their dark band.
Size bannerWithin(float band) {
    // A band of 200 gives a banner of 190 by 30.4; from 260 on it stays at 250 by 40.
    const float width = std::min(250.0F, band - 10);
    return {width, width * 40 / 250};
}

Image& shade(Group& parent, float width, float x) {
    const float height = parent.runtime().screen().height;
    return hidden(at(createImage(parent, "ambience/black2.png", width, height), x, height / 2));
}

}  // namespace

Image& fullScreen(Group& parent, std::string_view file, float alpha) {
    const Size screen = parent.runtime().screen();
    Image& image = at(createImage(parent, file, screen.width, screen.height), screen.width / 2,
                      screen.height / 2);
    image.setAlpha(alpha);
    return image;
}

// `back` is made before the derived screens add their pictures, so they bring it to the front
// again. It is also declared before `setup_`, so `setup` is read here before it is moved from.
UnlockScreen::UnlockScreen(Group& parent, UnlockSetup setup)
    : Group(parent),
      back(at(createImage(*this, "ambience/tasto_back.png", setup.backSize, setup.backSize),
              kBackRestY, kBackWaitY)),
      setup_(std::move(setup)) {}

float UnlockScreen::W() const {
    return runtime().screen().width;
}

float UnlockScreen::H() const {
    return runtime().screen().height;
}

void UnlockScreen::addLocks(const LockPlaces& places) {
    unblock = &hidden(
        createImage(*this, "ambience/unblocked.png", places.banner.width, places.banner.height));
    lock1 = &add<Image>("ambience/lock.png");
    lock = &hidden(add<Image>("ambience/lock_unlocked.png"));
    // At scale 0.5 a quarter of the full height is half of the height drawn, so the lock's top
    // edge lies `openDrop` below the screen's top.
    const float openY = lock->height() / 4 + places.openDrop;
    lock1->setScale(0.4F);
    lock1->setPosition(places.x, -lock1->height() / 4);
    lock->setScale(0.5F);
    lock->setPosition(places.x - kOpenLockShift, openY);
    unblock->setScale(0.6F);
    unblock->setPosition(places.x, openY);
    closedLockY_ = lock1->height() / 4 + places.closedDrop;
    openLockY_ = openY;
    bannerY_ = openY + places.bannerDrop + (places.quarterLock ? lock->height() / 4 : 0);
}

void UnlockScreen::finale(Finale steps) {
    // A lock that has fallen already gets a tween of no length, so that the rest still runs from
    // the same callback.
    const Millis fall = steps.lockFallen ? 0ms : 200ms;
    if (steps.atStart) steps.atStart();
    tween(*lock1)
        .to({.y = closedLockY_, .scale = 0.5F, .alpha = 1}, fall)
        .then([this, steps = std::move(steps)] {
            tween(*lock1).to({.alpha = 0}, 50ms);
            tween(*lock).to({.alpha = 1}, 50ms).then([this, atOnce = steps.backReadyAtOnce] {
                // With `backReadyAtOnce` the button counts as ready once the open lock shows, 200
                // ms before it comes to rest.
                backReady_ = atOnce;
                tween(back).to({.y = setup_.backRestY}, 200ms).then([this] { backReady_ = true; });
            });
            // The centre is read only now that the lock has landed. With a drawn height of 80 and
            // a `burstDrop` of 1/8, the burst starts 10 below the lock's centre.
            const Burst burst{
                .riseLow = -400,
                .riseHigh = 100,
                .sound = setup_.explosion,
                .centre = {lock1->x(), lock1->y() + lock1->scaledHeight() * setup_.burstDrop}};
            if (setup_.fireworks) {
                setup_.fireworks(burst);
            } else {
                creaFuochi(setup_.topLayer, burst, setup_.burst);
            }
            tween(*unblock)
                .to({.y = bannerY_ + 20, .scale = 1.2F, .alpha = 1}, 200ms)
                .to({.y = bannerY_, .scale = 1}, 50ms);
            if (steps.withBanner) steps.withBanner();
        });
}

bool UnlockScreen::beginClosing() {
    if (closing_) return false;
    closing_ = true;
    backReady_ = false;
    return true;
}

// The tweens are cancelled first, or one still running would go on moving what is put back here.
// The open lock needs only its alpha back, since the finale changes nothing else of it.
void UnlockScreen::resetLocks() {
    for (Node* node : {static_cast<Node*>(&back), static_cast<Node*>(lock1),
                       static_cast<Node*>(lock), static_cast<Node*>(unblock)}) {
        runtime().tweens().cancel(*node);
    }
    back.setPosition(kBackRestY, kBackWaitY);
    back.setScale(1);
    lock1->setPosition(lock1->x(), -lock1->height() / 4);
    lock1->setScale(0.4F);
    lock1->setAlpha(1);
    lock->setAlpha(0);
    unblock->setPosition(unblock->x(), openLockY_);
    unblock->setScale(0.6F);
    unblock->setAlpha(0);
    backReady_ = false;
    closing_ = false;
}

void UnlockScreen::close() {
    if (!beginClosing()) return;
    tween(back).to({.scale = 1}, 100ms).then([this] {
        tween(*this).to({.x = setup_.closeSlide * W()}, 100ms).then([this] {
            // Copied first, since `setup_` belongs to the screen being removed.
            const auto closed = setup_.closed;
            remove();
            if (closed) closed();
        });
    });
}

FieldUnlockScreen::FieldUnlockScreen(Group& parent, UnlockSetup setup, int field)
    : UnlockScreen(parent, std::move(setup)),
      background2_(shade(*this, W() / 3 + W() / 8, 3 * W() / 4)) {
    // Read from `setup_`, as the parameter has been moved from. The result is dropped, so the
    // screen shows whatever the call returns.
    static_cast<void>(setup_.db.unlockField(field));
    Image& background = fullScreen(*this, "ambience/white.png", 0);
    background.toBack();
    for (int i = 1; i <= 3; ++i) {
        Image& photo =
            createImage(*this, fmt::format("ambience/foto_{}_{}.png", field, i), 250, 250);
        photo.setPosition(W() + 150, H() / 2);
        photo.setScale(i == 1 ? 0.3F : 1);
        photos_.push_back(&photo);
    }
    back.toFront();
    addLocks({3 * W() / 4, 40, 40, bannerWithin(background2_.width()), 100});
    tween(background).to({.alpha = 0.4F}, 300ms).then([this] { showPhoto(0); });
}

void FieldUnlockScreen::showPhoto(int index) {
    if (index == std::ssize(photos_)) {
        finale({.atStart = [this] { tween(background2_).to({.alpha = 0.8F}, 200ms); }});
        return;
    }
    struct Rest {
        Vec2 place;
        float rotation;
    };
    // One entry for each photo the constructor makes: a fourth photo would need a place here too,
    // or the index would run past the array.
    const Rest rests[] = {{{W() / 2 - W() / 4, H() / 2 - H() / 8}, 700},
                          {{W() / 2 - W() / 10, H() / 2 + H() / 9}, 719},
                          {{W() / 2 - W() / 3, H() / 2 + H() / 4}, 740}};
    const Rest& rest = rests[index];
    tween(*photos_[static_cast<std::size_t>(index)])
        .to({.x = W() / 2, .scale = 0.8F, .rotation = 720}, 500ms)
        .wait(800ms)
        .to({.x = rest.place.x, .y = rest.place.y, .scale = 0.5F, .rotation = rest.rotation}, 200ms)
        .then([this, index] { showPhoto(index + 1); });
}

BallAlbumUnlockScreen::BallAlbumUnlockScreen(Group& parent, UnlockSetup setup, int album)
    : UnlockScreen(parent, std::move(setup)),
      background2_(shade(*this, W() / 3 + W() / 8, W() / 2)),
      balls_(setup_.db.ballsOfAlbum(album)) {
    static_cast<void>(setup_.db.unlockBallAlbum(album));
    Image& background = fullScreen(*this, "ambience/white.png", 0);
    background.toBack();
    back.toFront();
    addLocks({W() / 2, 40, 40, bannerWithin(background2_.width()), 100});
    tween(background).to({.alpha = 0.4F}, 300ms).then([this] { showBall(0); });
}

// Each ball starts the next as it lands. An album without balls goes straight to the finale.
void BallAlbumUnlockScreen::showBall(std::size_t index) {
    if (index == balls_.size()) {
        finale({.atStart = [this] { tween(background2_).to({.alpha = 0.8F}, 200ms); }});
        return;
    }
    // Two columns, filled in pairs from the bottom up.
    const auto left = static_cast<int>(balls_.size() - index);
    const Vec2 target{left % 2 == 1 ? W() - W() / 5 : W() / 5,
                      static_cast<float>(40 + 32 * left + 32 * (left % 2))};
    Image& ball = createImage(*this, fmt::format("ambience/ball_{}.png", balls_[index]), 60, 60);
    Image& shadow = createImage(*this, "ambience/ball_om.png", 60, 60);
    const float turn = 100.0F * static_cast<float>(runtime().decorRandom().between(-4, 4));
    for (Image* image : {&ball, &shadow}) {
        image->setPosition(W() / 2, -30);
        image->setScale(0.2F);
    }
    tween(shadow).to({.x = target.x, .y = target.y, .scale = 1}, 200ms);
    tween(ball)
        .to({.x = target.x, .y = target.y, .scale = 1, .rotation = turn}, 200ms)
        .then([this, &ball, turn, index] {
            // Goes on turning while the next balls come in; the shadow keeps its angle.
            tween(ball).to({.rotation = turn + 1000}, 4000ms);
            showBall(index + 1);
        });
}

StripeAlbumUnlockScreen::StripeAlbumUnlockScreen(Group& parent, UnlockSetup setup, int album)
    : UnlockScreen(parent, std::move(setup)),
      set_(creaGruppo(*this)),
      stripes_(setup_.db.stripesOfAlbum(album)) {
    static_cast<void>(setup_.db.unlockStripeAlbum(album));
    Image& background = fullScreen(*this, "ambience/black2.png", 0.8F);
    background.setSize(W(), H() / 2 + H() / 5);
    background.toBack();
    // Sent back after the black picture, so it ends up behind it.
    fullScreen(*this, "ambience/white.png", 0.4F).toBack();
    back.toFront();
    addLocks({W() / 2, H() / 6, H() / 8, {187, 30}, 20, true});

    at(createImage(set_, "ambience/set_stripe.png", 70, 70), 35, 35);
    NumberImage& number = createPuntiImage2(set_, album, 2, false);
    number.setScale(1.2F);
    number.setRight(70 - 5);
    number.setBottom(70 - 3);
    set_.toFront();
    // Below where the banner lands, not where it starts.
    set_.setPosition(W() / 2, bannerY() + 60);
    set_.setScale(0.7F);
    hidden(set_);

    setAlpha(0);
    tween(*this).to({.alpha = 1}, 200ms).then([this] {
        // This is the height that the `closedDrop` given to addLocks() leads to, so finale() finds
        // the lock already in place. The two must change together.
        tween(*lock1).to({.y = lock1->height() / 4 + H() / 6, .scale = 0.5F}, 200ms);
        runStripe(0);
    });
}

// Stripes run one at a time: step() calls back here with the next index once its stripe has left
// the screen.
void StripeAlbumUnlockScreen::runStripe(std::size_t index) {
    if (index < stripes_.size()) {
        step(index, {W() / 2, H() / 2});
        return;
    }
    finale({.lockFallen = true, .backReadyAtOnce = false, .withBanner = [this] {
                tween(set_).to({.scale = 1.1F, .alpha = 1}, 200ms).to({.scale = 1}, 50ms);
            }});
}

void StripeAlbumUnlockScreen::step(std::size_t index, Vec2 from) {
    const auto n = static_cast<int>(index + 1);
    const bool even = n % 2 == 0;
    // Each pair of stripes ends lower than the pair before, one on each side.
    const float end = H() / 3 + H() / 40 + 10.0F * static_cast<float>(n) - (even ? 10.0F : 0);
    // On a screen of 320 by 480, `end` is 160 + 12 + 10 = 182 for the first stripe, so each step
    // goes 30 to the left and (240 - 182) * 120 / 320 = 21.75 up. The second has the same `end`
    // and mirrors it to the right.
    const Vec2 to{from.x + (even ? 30.0F : -30.0F), from.y - (H() / 2 - end) * 120 / W()};

    const Vec2 along{to.x - from.x, to.y - from.y};
    const float length = std::max(1.0F, std::floor(std::hypot(along.x, along.y)));
    const float angle = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    const int style = stripes_[index];
    // The pieces lie on `topLayer`, outside this screen, and each thins out and removes itself
    // after 220 ms, so the stripe vanishes from its start onwards.
    const auto draw = [&](std::string_view file, Vec2 centre) {
        Image& piece = at(createImage(setup_.topLayer, file, length, 12), centre.x, centre.y);
        piece.setRotation(angle);
        tween(piece).to({.yScale = 0.1F}, 220ms).thenRemove();
    };
    draw(fmt::format("ambience/line_{}.png", style), {(from.x + to.x) / 2, (from.y + to.y) / 2});
    draw(fmt::format("ambience/line_{}_fine.png", style), to);

    // From x = 160, six steps to the left reach -20, which does not count as outside yet, so the
    // seventh, at -50, ends the stripe.
    if (to.x > W() + 20 || to.x < -20) {
        placeMarker(index, to.y);
        runStripe(index + 1);
        return;
    }
    after(10ms, [this, index, to] { step(index, to); });
}

void StripeAlbumUnlockScreen::placeMarker(std::size_t index, float y) {
    // An odd index is an even stripe number, which step() sends to the right. The marker starts
    // just outside that stripe's edge and slides in by its own width.
    const bool even = index % 2 == 1;
    FinishMarker& marker = creaLineaFine(*this, static_cast<int>(index + 1), stripes_[index]);
    marker.setY(y);
    if (even) {
        marker.setRotation(180);
        marker.setLeft(W());
        tween(marker).to({.x = marker.x() - marker.box().width()}, 100ms);
    } else {
        marker.setRight(0);
        tween(marker).to({.x = marker.x() + marker.box().width()}, 100ms);
    }
}

}  // namespace kit
