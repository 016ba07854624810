/*
 * Gives a control its touch handling: it swells to 1.2 under a finger, shrinks back and runs its
 * action when the shrinking ends. OnDown plays all of that at the press, while the other kinds
 * wait for the release of the same finger.
 */
#include "scenes/earlier/menus/swell_buttons.hpp"

#include <memory>
#include <optional>

#include "engine/runtime.hpp"
#include "engine/tween.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;

constexpr engine::Millis kSwell = 100ms;

}  // namespace

void SwellButtons::arm(engine::Node& control, Press press, std::function<void()> action,
                       engine::Node* highlight) const {
    // Shared, because the handler outlives this call and must remember its finger between touches;
    // each armed control has its own.
    auto finger = std::make_shared<std::optional<engine::TouchId>>();
    const auto swell = [&control, highlight](float scale) {
        if (highlight != nullptr) tween(*highlight).to({.scale = scale}, kSwell);
        return tween(control).to({.scale = scale}, kSwell);
    };
    control.onTouch(
        [&leaving = leaving_, &control, press, finger, swell, action](const engine::Touch& touch) {
            // Read through the reference at each touch, so the owner's flag must outlive the
            // controls.
            if (leaving) return;
            if (touch.began()) {
                if (press == Press::OnDown) {
                    swell(1.2F).to({.scale = 1}, kSwell).then(action);
                    return;
                }
                *finger = touch.id;
                control.runtime().touches().setFocus(control, touch.id);
                swell(1.2F);
                return;
            }
            if (*finger != touch.id || touch.moved()) return;
            finger->reset();
            control.runtime().touches().releaseFocus(touch.id);
            if (touch.phase == engine::Touch::Phase::Cancelled) {
                // A cancelled touch only restores the size and runs no action.
                swell(1);
            } else if (press == Press::TwiceOnRelease) {
                swell(1.2F).to({.scale = 1}, kSwell).then(action);
            } else {
                swell(1).then(action);
            }
        });
}

}  // namespace scenes
