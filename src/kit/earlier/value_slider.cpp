/*
 * Draws a horizontal slider and turns a finger's place on it into a value from 0 to 100. Touches
 * land on a clear area as tall as the knob; follow() derives the value from them and show() places
 * the knob and the fill. One finger drives it at a time, from its touch down to its lift. Only
 * follow() calls the listener, so setValue() stays silent.
 */
#include "kit/earlier/value_slider.hpp"

#include <algorithm>

#include "engine/runtime.hpp"

namespace kit {
namespace {

using namespace engine;

struct Look {
    float knobRadius;
    float trackHeight;
    Color track;
    Color filled;
    Color knob;
    Stroke knobEdge;
};

Look lookOf(SliderLook look) {
    if (look == SliderLook::Ios) {
        return {13, 4, rgb(182, 182, 182), rgb(0, 122, 255), kWhite, {1, rgb(160, 160, 160)}};
    }
    return {10,
            3,
            rgb(120, 120, 120, 160),
            rgb(51, 181, 229),
            rgb(51, 181, 229),
            {4, rgb(51, 181, 229, 90)}};
}

}  // namespace

ValueSlider::ValueSlider(Group& parent, float width, SliderLook look, Listener listener)
    : Group(parent),
      width_(width),
      knobRadius_(lookOf(look).knobRadius),
      listener_(std::move(listener)),
      area_(add<Rect>(width, 2 * knobRadius_, kClear)),
      track_(add<Rect>(width - 2 * knobRadius_, lookOf(look).trackHeight, lookOf(look).track)),
      filled_(add<Rect>(0, lookOf(look).trackHeight, lookOf(look).filled)),
      knob_(add<Circle>(knobRadius_, lookOf(look).knob)) {
    const Look drawn = lookOf(look);
    area_.setAnchor(0, 0);
    track_.setAnchor(0, 0.5F);
    // The track starts one knob radius in, so that the knob stays within the width at both ends.
    track_.setPosition(knobRadius_, knobRadius_);
    track_.setCornerRadius(drawn.trackHeight / 2);
    filled_.setAnchor(0, 0.5F);
    filled_.setPosition(knobRadius_, knobRadius_);
    filled_.setCornerRadius(drawn.trackHeight / 2);
    knob_.setStroke(drawn.knobEdge.width, drawn.knobEdge.color);
    area_.onTouch([this](const Touch& touch) { follow(touch); });
    show();
}

void ValueSlider::setValue(float value) {
    value_ = value;
    show();
}

void ValueSlider::follow(const Touch& touch) {
    if (touch.began()) {
        if (finger_) return;
        finger_ = touch.id;
        runtime().touches().setFocus(area_, touch.id);
    }
    // Drops the moves of other fingers, and of a finger that did not start here, as finger_ is
    // then empty.
    if (finger_ != touch.id) return;
    const float run = width_ - 2 * knobRadius_;
    // On an Ios slider 220 wide the run is 194, so a touch at x 110 lies 97 along it and gives 50.
    const float along = toLocal(touch.position).x - knobRadius_;
    const float value = std::clamp(along / run, 0.0F, 1.0F) * 100;
    // A finger that drags on past an end keeps the same clamped value, so the listener hears of it
    // once.
    if (value != value_) {
        value_ = value;
        show();
        if (listener_) listener_(value_);
    }
    if (touch.lifted()) {
        runtime().touches().releaseFocus(touch.id);
        finger_.reset();
    }
}

void ValueSlider::show() {
    const float run = width_ - 2 * knobRadius_;
    const float shown = std::clamp(value_, 0.0F, 100.0F) / 100 * run;
    filled_.setSize(shown, filled_.height());
    knob_.setPosition(knobRadius_ + shown, knobRadius_);
}

}  // namespace kit
