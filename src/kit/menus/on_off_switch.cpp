/*
 * Turns touches into a two-way switch. follow() receives each touch, claims a finger through
 * take(), slides the thumb while it drags and decides on lifting whether to ask onChange_. Both a
 * lift and a system interruption end in letGo(), which frees the scene's shared focus and slides
 * the thumb to the side that on_ names.
 */
#include "kit/menus/on_off_switch.hpp"

#include "kit/texts.hpp"

namespace kit {
namespace {

constexpr Size kSize = OnOffSwitch::kSize;
constexpr Size kThumb{42, 27};
// The thumb's centre runs from 2 + 21 = 23 to 83 - 23 = 60.
constexpr float kOffX = 2 + kThumb.width / 2;
constexpr float kOnX = kSize.width - kOffX;
constexpr float kDragThreshold = 8;

Node& addFace(Group& thumb, const std::string& word, Color color) {
    auto& face = thumb.add<Group>();
    face.add<RoundedRect>(kThumb.width, kThumb.height, 3, color);
    face.add<Text>(word, TextStyle{{kGameFont, 13}});
    return face;
}

}  // namespace

OnOffSwitch::OnOffSwitch(Group& parent, Scene& scene, bool on, OnChange onChange)
    : Gruppo(parent),
      scene_(scene),
      on_(on),
      onChange_(std::move(onChange)),
      thumb_(at(add<Group>(), on ? kOnX : kOffX, kSize.height / 2)),
      offFace_(addFace(thumb_, "OFF", rgb(112, 116, 124))),
      onFace_(addFace(thumb_, "ON", rgb(16, 150, 204))) {
    auto& track = add<RoundedRect>(kSize.width, kSize.height, 4, kBlack.withAlpha(0.5F));
    track.setStroke(1, kWhite.withAlpha(0.25F));
    at(track, kSize.width / 2, kSize.height / 2).toBack();
    showState();

    onTouch([this](const Touch& touch) { follow(touch); });
    onSystem([this](SystemEvent event) {
        if (event != SystemEvent::Resume && finger_) letGo();
    });
}

void OnOffSwitch::follow(const Touch& touch) {
    // The focus is shared across the scene, so a finger is taken only while no other control holds
    // one.
    if (touch.began() && !scene_.focusButton) take(touch);
    if (finger_ != touch.id) return;

    const float travelled = touch.position.x - startX_;
    // Once past the threshold it remains a drag, so sliding back to the start does not count as a
    // tap.
    dragged_ = dragged_ || std::abs(travelled) > kDragThreshold;
    if (dragged_) {
        sliding_.cancel();
        thumb_.setX(std::clamp((on_ ? kOnX : kOffX) + travelled, kOffX, kOnX));
    }
    if (!touch.lifted()) return;

    const bool tapped = isInside(*this, touch.position);
    // A drag goes by the side the thumb is on: from off, 30 to the right puts it at 53, past the
    // middle at 41.5, and flips.
    const bool flips = dragged_ ? (thumb_.x() > kSize.width / 2) != on_ : tapped;
    // onChange_ comes last in the condition because it has effects: it must not run for a
    // cancelled touch or without a flip.
    if (flips && touch.phase == Touch::Phase::Ended && onChange_(!on_)) on_ = !on_;
    letGo();
}

void OnOffSwitch::take(const Touch& touch) {
    finger_ = touch.id;
    startX_ = touch.position.x;
    dragged_ = false;
    scene_.focusButton = *this;
    runtime().touches().setFocus(*this, touch.id);
}

void OnOffSwitch::letGo() {
    finger_.reset();
    scene_.focusButton.reset();
    showState();
    sliding_.cancel();
    sliding_ = tween(thumb_).to({.x = on_ ? kOnX : kOffX}, 120ms, outQuad);
}

void OnOffSwitch::showState() {
    onFace_.setAlpha(on_ ? 1 : 0);
    offFace_.setAlpha(on_ ? 0 : 1);
}

}  // namespace kit
