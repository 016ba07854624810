/*
 * Turns touches into movement of the world map. Touch handlers keep a list of fingers, and the
 * first two drive panning and pinching. Each frame then measures the map's speed while it is being
 * dragged, or lets it glide once the last finger is up. Tweens finally bring zoom and position
 * back within bounds. Controls lying over the map pass their touches through `share`, so a drag
 * that begins on one can still move the map.
 */
#include "scenes/map/map_gestures.hpp"

#include <algorithm>

#include "data/world.hpp"

namespace scenes {

using namespace kit;

namespace {

constexpr float kRubberBand = 0.25F;
constexpr Millis kSettleTime = 200ms;
constexpr float kFrameMillis = static_cast<float>(kStep.count());

// The zoom at which the map may rest. At 1 it just fills its own width and height, which leaves no
// slack; a pinch has separate, live limits.
float settledZoom(float zoom) {
    return std::clamp(zoom, 1.0F, 3.0F);
}

// Resists only movement away from the centre. With a slack of 100 and an offset of 120, a pull of
// 8 gives 122, while a pull of -8 gives 112. A negative slack makes a centred map resist both
// ways.
float pulled(float offset, float by, float slack) {
    const bool resists = by > 0 ? offset > slack : offset < -slack;
    return offset + (resists ? by * kRubberBand : by);
}

}  // namespace

MapGestures::MapGestures(Scene& scene, WorldMap& world)
    : scene_(scene), world_(world), mappa_(world.mappa()) {
    scene.onScreenTouch([this](const Touch& touch) { toccoMappa(touch); });
    scene.onFrame([this](Frame) { stepFrame(); });
    scene.onSystem([this](SystemEvent event) {
        // The end of a touch may not be reported while the app is away, and a finger left in the
        // list would distort the next gesture.
        if (event != SystemEvent::Resume) dropAllFingers();
    });
}

bool MapGestures::share(const Node& control, const Touch& touch) {
    // A touch-down goes on to the screen-wide listener by itself.
    if (touch.began() || find(touch.id) == tocchi_.end()) return true;
    if (touch.moved()) {
        // The move that first leaves the control updates the finger but not the map. The map
        // follows from the next move on, without jumping by the distance already covered.
        moveFinger(touch, bandMovimento_);
        if (!isInside(control, touch.position)) bandMovimento_ = true;
    }
    // Read before the finger is released, because releasing the last one clears `bandMovimento_`.
    const bool press = !bandMovimento_;
    if (touch.lifted()) rilascioTocco(touch.id);
    return press;
}

void MapGestures::toccoMappa(const Touch& touch) {
    if (touch.moved()) {
        moveFinger(touch, true);
        return;
    }
    // Also for a touch-down, in case the end of the last touch with this id never came.
    rilascioTocco(touch.id);
    // Releasing above needs no condition, but a new finger is taken only while gestures are on and
    // the screen layer has the touches.
    if (touch.began() && enabled_ && scene_.levelT == Layer::Screen) addFinger(touch);
}

void MapGestures::addFinger(const Touch& touch) {
    tocchi_.push_back({touch.id, touch.position});
    // A third finger is kept in the list but starts nothing; it takes over when one of the first
    // two lifts.
    if (tocchi_.size() == 2) beginPinch();
    isAcc_ = false;
    positionSettle_.cancel();
}

void MapGestures::moveFinger(const Touch& touch, bool movesMap) {
    const auto finger = find(touch.id);
    if (finger == tocchi_.end()) return;
    const Vec2 from = anchor();
    // Stored even when the map may not move, so that no distance builds up. The map moves by the
    // shift of the anchor: if one of two fingers moves by 10, the midpoint moves by 5, and a third
    // finger shifts it by 0.
    finger->position = touch.position;
    if (movesMap && scene_.levelT == Layer::Screen && world_.showing()) muoviMappa(anchor() - from);
}

void MapGestures::rilascioTocco(TouchId id) {
    const auto finger = find(id);
    if (finger == tocchi_.end()) return;
    // With fingers A, B and C, lifting C changes nothing. Lifting A makes B and C the pair, and
    // the pinch must restart from their spread.
    const bool led = finger - tocchi_.begin() < 2;
    tocchi_.erase(finger);
    if (!led) return;

    if (tocchi_.size() >= 2) {
        beginPinch();
    } else if (tocchi_.size() == 1) {
        assestaZoom();
    } else {
        // Set even if the map stands still: the first gliding frame then finds too little speed
        // and springs the map back.
        isAcc_ = true;
        band_get_vel_ = bandMovimento_ = false;
    }
}

void MapGestures::dropAllFingers() {
    if (tocchi_.empty()) return;
    while (!tocchi_.empty()) rilascioTocco(tocchi_.back().id);
    // Without speed the glide ends at the next frame and merely brings the map back into bounds.
    vel_x_ = vel_y_ = {};
}

std::vector<MapGestures::Finger>::iterator MapGestures::find(TouchId id) {
    return std::ranges::find(tocchi_, id, &Finger::id);
}

// Needs at least one finger in the list.
Vec2 MapGestures::anchor() const {
    if (tocchi_.size() == 1) return tocchi_[0].position;
    return (tocchi_[0].position + tocchi_[1].position) / 2;
}

float MapGestures::spread() const {
    // Never 0, since the zoom divides by it.
    return std::max(0.01F, (tocchi_[0].position - tocchi_[1].position).length());
}

void MapGestures::beginPinch() {
    // Pinches can follow closely on one another, as when a mouse wheel makes them.
    zoomSettle_.cancel();
    bandMovimento_ = true;
    distIniz_ = spread();
    last_sc_ = world_.zoom();
}

void MapGestures::muoviMappa(Vec2 by) {
    band_get_vel_ = true;
    if (tocchi_.size() >= 2) {
        // Measured from the start of the pinch, not from the last move: a zoom of 1.5 with the
        // spread going from 100 to 160 gives 2.4.
        const float wanted = last_sc_ * spread() / distIniz_;
        const float zoom = std::clamp(wanted, data::kLeastLiveZoom, data::kGreatestLiveZoom);
        // At a limit the reference follows the fingers, so that turning back answers at once.
        if (zoom != wanted) distIniz_ = last_sc_ * spread() / zoom;
        world_.setZoom(zoom);
    }
    // Taken after the zoom has changed, so the new bounds apply.
    const Vec2 room = slack(world_.zoom());
    mappa_.setPosition(pulled(mappa_.x(), by.x, room.x), pulled(mappa_.y(), by.y, room.y));
}

void MapGestures::stepFrame() {
    // The settling tween scales the map's group directly, so the zoom is passed through `setZoom`
    // each frame to keep the world in step.
    if (zoomSettle_.active()) world_.setZoom(world_.zoom());
    if (band_get_vel_) campionaVelocita();
    if (isAcc_) inerziaMappa();
    placeLastFrame_ = mappa_.position();
}

void MapGestures::campionaVelocita() {
    // Runs on frames without movement too, so holding still before lifting brings the measured
    // speed down.
    const Vec2 measured = (mappa_.position() - placeLastFrame_) / kFrameMillis;
    vel_x_.sample(measured.x);
    vel_y_.sample(measured.y);
}

void MapGestures::inerziaMappa() {
    const Vec2 velocity{vel_x_.value(), vel_y_.value()};
    const float squaredSpeed = velocity.x * velocity.x + velocity.y * velocity.y;
    // Both sides are squares, which saves a root.
    if (squaredSpeed < kGlideStop) {
        vel_x_ = vel_y_ = {};
        isAcc_ = false;
        rientraMappa();
        return;
    }
    const Vec2 room = slack(world_.zoom());
    const bool beyondBounds = std::abs(mappa_.x()) > room.x || std::abs(mappa_.y()) > room.y;
    const float friction = glideFriction(squaredSpeed, beyondBounds);
    mappa_.setPosition(mappa_.position() + velocity * kFrameMillis);
    vel_x_.damp(friction);
    vel_y_.damp(friction);
}

void MapGestures::assestaZoom() {
    const float zoom = settledZoom(world_.zoom());
    zoomSettle_ = tween(mappa_).to({.scale = zoom}, kSettleTime, outExpo).then([this, zoom] {
        // The last value is set here because `stepFrame` stops passing it on once the tween is
        // over.
        world_.setZoom(zoom);
    });
}

void MapGestures::rientraMappa() {
    // Uses the zoom the map is heading for, since the zoom tween may still be running. That zoom
    // is at least 1, so the slack is never negative and the clamp's limits stay in order.
    const Vec2 room = slack(settledZoom(world_.zoom()));
    positionSettle_ = tween(mappa_).to({.x = std::clamp(mappa_.x(), -room.x, room.x),
                                        .y = std::clamp(mappa_.y(), -room.y, room.y)},
                                       kSettleTime, outExpo);
}

Vec2 MapGestures::slack(float zoom) const {
    // For a world 480 wide, zoom 2 gives 240 to either side and zoom 0.9 gives -24.
    return Vec2{world_.width(), world_.height()} * ((zoom - 1) / 2);
}

}  // namespace scenes
