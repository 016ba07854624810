/*
 * Turns a node into a button by giving its touch handler a small state object. A press starts only
 * when no other control is held and the scene is at the button's layer; it then follows that one
 * finger until it lifts or the system interrupts. The scene's `focusButton` and `levelT` are the
 * state that buttons share.
 */
#include "kit/scene.hpp"

namespace kit {
namespace {

/// The state of one pressable control.
class Press {
public:
    Press(Scene& scene, Node& control, Layer layer, std::function<void()> action,
          PressOptions options)
        : scene_(scene),
          control_(control),
          layer_(layer),
          action_(std::move(action)),
          options_(std::move(options)) {
        // Filled in here so that `show` can call it without a test.
        if (!options_.show) options_.show = swellWhenPressed(control);
    }

    void operator()(const Touch& touch) {
        if (touch.began()) {
            if (!scene_.focusButton && scene_.levelT == layer_ && admits(touch)) take(touch.id);
        } else if (finger_ == touch.id) {
            // The layer may have changed under the finger; the control must let go all the same.
            const bool live =
                admits(touch) && scene_.levelT == layer_ && isInside(control_, touch.position);
            // Sliding off the control shows it released, and sliding back on shows it pressed
            // again.
            if (touch.moved()) {
                show(live);
                return;
            }
            // Before the action, so that the action finds the focus free and `onHold` has already
            // heard the end.
            letGo();
            if (live) act();
        }
    }

private:
    bool admits(const Touch& touch) const { return !options_.admits || options_.admits(touch); }

    void take(TouchId finger) {
        finger_ = finger;
        scene_.focusButton = control_;
        scene_.runtime().touches().setFocus(control_, finger);
        // Lasts as long as the press. An interruption ends the press without running the action.
        interruption_ = control_.onSystem([this](SystemEvent event) {
            if (event != SystemEvent::Resume) letGo();
        });
        show(true);
        if (options_.onHold) options_.onHold(true);
    }

    void letGo() {
        finger_.reset();
        interruption_.cancel();
        scene_.focusButton.reset();
        // The scene followed this finger from its touch-down but will not see it lift.
        scene_.touchEvent.reset();
        show(false);
        if (options_.onHold) options_.onHold(false);
    }

    void act() {
        // Set before the action runs, or it would overwrite the layer that the action chooses.
        if (!options_.keepsLayer) scene_.levelT = Layer::Busy;
        if (options_.clicks) scene_.click();
        action_();
    }

    void show(bool pressed) {
        // `show` is called for each move of the finger, but the callback hears changes alone, so
        // the animation does not restart under a moving finger.
        if (std::exchange(pressed_, pressed) != pressed) options_.show(pressed);
    }

    Scene& scene_;
    Node& control_;
    Layer layer_;
    std::function<void()> action_;
    PressOptions options_;
    std::optional<TouchId> finger_;
    bool pressed_ = false;
    Subscription interruption_;
};

}  // namespace

void Scene::pressable(Node& control, Layer layer, std::function<void()> action,
                      PressOptions options) {
    control.onTouch(Press(*this, control, layer, std::move(action), std::move(options)));
}

std::function<void(bool)> swellWhenPressed(Node& control, float swollen) {
    return [&control, swollen, scaling = Tween()](bool pressed) mutable {
        // A quick release must stop the swelling still under way, or two tweens would drive the
        // same scale.
        scaling.cancel();
        scaling = tween(control).to({.scale = pressed ? swollen : 1}, 100ms);
    };
}

bool isInside(const Node& control, Vec2 point) {
    // Uses the unscaled size: a control 100 wide centred on 200 is tested from 150 to 250, though
    // swollen to 1.1 it reaches from 145 to 255. A control without a parent contains no point.
    const Box unswollen = Box::around(control.box().centre(), {control.width(), control.height()});
    return control.parent() && unswollen.contains(control.parent()->toLocal(point));
}

}  // namespace kit
