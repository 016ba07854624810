/*
 * Moves the pause buttons and audio switches in and out and ties their listeners to those moves.
 * open() keeps the callback, and attaches the listeners only when the buttons' tween has ended;
 * press() and close() drop them before starting their own tweens.
 */
#include "play/pause_menu.hpp"

#include "play/press.hpp"

namespace play {
namespace {

void sendToggleAway(Image& toggle, Vec2 dest, Vec2 away) {
    const Vec2 place = dest + away;
    tween(toggle).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

}  // namespace

void PauseMenu::open(std::function<void(Destination&)> pressed, std::function<bool()> leaving) {
    pressed_ = std::move(pressed);
    if (toggles_) {
        // No starting place is set here: the switches come from wherever they were last left.
        for (auto [toggle, dest] : {std::pair{&toggles_->sound(), toggles_->soundPlace()},
                                    std::pair{&toggles_->music(), toggles_->musicPlace()}}) {
            tween(*toggle).to({.x = dest.x, .y = dest.y, .alpha = 1}, 200ms);
        }
    }
    panel_.bringButtonsIn().then([this, leaving = std::move(leaving)] {
        // The scene may begin to go during the tween, so this is asked at its end, not when open()
        // is called.
        if (leaving()) return;
        // One set of listeners, however often it has opened.
        stopListening();
        for (Destination* button : {&panel_.menu, &panel_.retry, &panel_.resume}) {
            buttons_.push_back(
                pressToAct(tracker_, button->node, [this, button] { press(*button); }));
        }
        if (toggles_) toggles_->listen();
    });
}

void PauseMenu::press(Destination& button) {
    // One press decides; the others are out of use at once.
    stopListening();
    // `button` is held by reference until the tween ends; open() passes members of the panel,
    // which must live that long.
    tween(button.node).to({.scale = 1}, 100ms).then([this, &button] { pressed_(button); });
}

void PauseMenu::close() {
    stopListening();
    panel_.sendButtonsAway();
    if (!toggles_) return;
    sendToggleAway(toggles_->sound(), toggles_->soundPlace(), {-100, -100});
    sendToggleAway(toggles_->music(), toggles_->musicPlace(), {100, -100});
}

void PauseMenu::stopListening() {
    cancelAll(buttons_);
    if (toggles_) toggles_->stopListening();
}

}  // namespace play
