/*
 * Turns a ring of pictures by whole steps. The first picture's step fixes the places of all the
 * others, so drag, momentum, snap and spin each work out a new step for it and lay out the whole
 * ring again. While a finger holds the ring, a frame callback turns the change of step into a
 * velocity. Lifting the finger starts a second frame callback that spends this velocity, and a
 * snap then brings a picture to the front. A touch that takes hold of the ring cancels both
 * momentum and snap.
 */
#include "kit/earlier/carousel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime.hpp"

namespace kit {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr Millis kSnapTick = 30ms;
/// How long a finger at rest takes to lose its speed.
constexpr Millis kVelocityReset = 61ms;
constexpr int kSnapStride = 5;
constexpr int kSpinFrom = 11;
constexpr int kSpinStride = 10;

int wrap(int step) {
    if (step > Carousel::kRange) return step - Carousel::kRange * (step / Carousel::kRange);
    while (step < 1) step += Carousel::kRange;
    return step;
}

/// Away from zero, so that every movement moves the ring.
int awayFromZero(float steps) {
    return static_cast<int>(steps > 0 ? std::ceil(steps) : std::floor(steps));
}

}  // namespace

Carousel::Carousel(Group& parent, std::vector<Node*> images)
    : Group(parent), images_(std::move(images)), counter_(images_.size(), kFront) {
    const Size screen = runtime().screen();
    r_ = screen.width / 2;
    yCentre_ = screen.height * 2;
    for (int k = 0; k <= kRange; ++k) {
        const double angle = k * std::numbers::pi / 180;
        points_[static_cast<std::size_t>(k)] = {
            r_ * static_cast<float>(std::cos(angle)) + screen.width / 2,
            r_ * static_cast<float>(std::sin(angle)) + yCentre_};
    }
    for (Node* image : images_) origSize_.push_back({image->width(), image->height()});
    inizialize();
    Group::onTouch([this](const Touch& touch) { onTouch(touch); });
    onFrame([this](const Frame& frame) { sample(frame.time); });
}

void Carousel::inizialize() {
    isFocus_ = false;
    for (Node* image : images_) insert(*image);
    placeRing(kFront);
    // Measured once the pictures are placed and scaled, and before back_ is added, so that the box
    // is theirs alone.
    const Box content = localBox();
    back_ = &add<Rect>(content.width(), content.height() * 5 / 6, Fill{kClear, kClear});
    insert(*back_, 0);
    const Size screen = runtime().screen();
    setPosition(screen.width / 2 - content.centre().x, screen.height / 2 - content.centre().y);
    back_->setPosition(screen.width / 2 - x(), 0);
}

void Carousel::placeRing(int first) {
    // Four pictures stand 90 apart: with the first at 91 the others get 1, 271 and 181. The list
    // must not be empty, as its size is the divisor.
    const int spacing = kRange / static_cast<int>(images_.size());
    for (std::size_t i = 0; i < images_.size(); ++i) {
        placeAt(i, wrap(first - static_cast<int>(i) * spacing));
    }
    sort();
}

void Carousel::placeAt(std::size_t image, int step) {
    counter_[image] = step;
    Node& picture = *images_[image];
    const Vec2 point = points_[static_cast<std::size_t>(step - 1)];
    picture.setSize(origSize_[image].x, origSize_[image].y);
    picture.setPosition(point.x, 0);
    // On a 568 by 320 screen r_ is 284 and yCentre_ 640, so the front gets 924 / 924 = 1 and the
    // back 356 / 924, about 0.39.
    picture.setScale(point.y / (yCentre_ + r_));
}

void Carousel::sort() {
    // A copy is sorted, because counter_ and origSize_ are matched to images_ by index. The
    // smallest is moved to the front first, so the largest ends up over the others.
    std::vector<Node*> order = images_;
    std::ranges::stable_sort(order, {}, [](const Node* image) { return image->yScale(); });
    for (Node* image : order) image->toFront();
}

std::optional<std::size_t> Carousel::getCenterImage() const {
    if (isFocus_ || accelerating_.active() || t_.active() || spin_.active()) return std::nullopt;
    const auto front = std::ranges::find(counter_, kFront);
    if (front == counter_.end()) return std::nullopt;
    return static_cast<std::size_t>(front - counter_.begin());
}

void Carousel::release() {
    if (touchEvent_) runtime().touches().releaseFocus(*touchEvent_);
    touchEvent_.reset();
    isFocus_ = false;
}

void Carousel::animate() {
    release();
    t_.cancel();
    stopMomentum();
    // This gives (91 - 11) / 10 + 1 = 9 ticks, at 11, 21 and so on to 91, so the first picture
    // ends at the front.
    constexpr int kTicks = (kFront - kSpinFrom) / kSpinStride + 1;
    auto tick = std::make_shared<int>(0);
    spin_.cancel();
    spin_ = every(
        kSnapTick,
        [this, tick] {
            lastP_ = counter_[0];
            placeRing(kSpinFrom + kSpinStride * (*tick)++);
        },
        kTicks);
}

void Carousel::onTouch(const Touch& touch) {
    if (spin_.active()) return;
    if (touchEvent_ && *touchEvent_ != touch.id) return;
    if (touch.began()) {
        // A control in front of the ring took this finger first.
        if (runtime().touches().isHeld(touch.id)) return;
        startX_ = touch.position.x;
        runtime().touches().setFocus(*this, touch.id);
        isFocus_ = true;
        touchEvent_ = touch.id;
        t_.cancel();
        stopMomentum();
    } else if (touch.moved() && isFocus_) {
        const float dx = touch.position.x - startX_;
        startX_ = touch.position.x;
        vel_dir_ = dx > 0;
        // Near the front x falls as the step rises, so a drag to the right subtracts: 10 units
        // give 2.5, rounded to 3 steps.
        turnTo(counter_[0] - awayFromZero(dx / 4));
    } else if (touch.phase == Touch::Phase::Cancelled) {
        // The platform took the finger: let go, with no momentum, and come to rest on a picture.
        release();
        snap();
    } else if (touch.lifted()) {
        release();
        accelerating_ = onFrame([this](const Frame&) { momentum(); });
    }
}

void Carousel::turnTo(int step) {
    const int wrapped = wrap(step);
    vel_c_ = wrapped != step;
    lastP_ = counter_[0];
    placeRing(wrapped);
    t2_.cancel();
    // Each turn restarts the wait. When it runs out the measured change becomes 0, so a finger
    // that pauses before lifting leaves no momentum.
    t2_ = after(kVelocityReset, [this] { lastP_ = counter_[0]; });
}

void Carousel::sample(Millis now) {
    int dv = counter_[0] - lastP_;
    // Undoes the wrap first: dragging right from step 2 to 359 counts as 359 - 360 - 2 = -3, not
    // 357.
    if (vel_c_) dv = vel_dir_ ? counter_[0] - kRange - lastP_ : counter_[0] - (lastP_ - kRange);
    vel_c_ = false;
    // Two samples in one instant would divide by nothing.
    time_ = std::max(now - prevTime_, Millis(1));
    prevTime_ = now;
    if (isFocus_) vel_ = static_cast<float>(dv) / static_cast<float>(time_.count());
}

void Carousel::momentum() {
    // Less than 0.1 steps a millisecond counts as rest. Above that, a velocity of 0.5 over a 16 ms
    // frame turns 8 steps, then loses 5%.
    if (vel_ * vel_ < 0.01F) vel_ = 0;
    if (vel_ != 0) {
        vel_dir_ = vel_ > 0;
        turnTo(counter_[0] + awayFromZero(vel_ * static_cast<float>(time_.count())));
        vel_ *= 0.95F;
    }
    if (vel_ == 0 && !isFocus_) {
        stopMomentum();
        snap();
    }
}

void Carousel::stopMomentum() {
    accelerating_.cancel();
}

void Carousel::snap() {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < counter_.size(); ++i) {
        if (std::abs(counter_[i] - kFront) < std::abs(counter_[nearest] - kFront)) nearest = i;
    }
    // The plain difference: a picture past the back turns the long way round.
    const int d = kFront - counter_[nearest];
    if (d == 0) return;
    // For d = 18 there are 4 ticks, three of 5 steps and a last one of 3; for d = 20 the fifth
    // tick moves by 0.
    const int ticks = std::abs(d) / kSnapStride + 1;
    const int direction = d > 0 ? 1 : -1;
    auto left = std::make_shared<int>(ticks);
    t_.cancel();
    t_ = every(
        kSnapTick,
        [this, left, d, direction, ticks] {
            const int by = --*left > 0 ? kSnapStride : std::abs(d) - kSnapStride * (ticks - 1);
            int step = counter_[0] + direction * by;
            if (step > kRange) step -= kRange;
            if (step < 1) step += kRange;
            lastP_ = counter_[0];
            placeRing(step);
            if (*left == 0) lastP_ = counter_[0];
        },
        ticks);
}

}  // namespace kit
