/*
 * Keeps one `Finger` for each contact that is down and lets the wheel pinch only while none is: a
 * press ends the pinch before its finger is added.
 */
#include "platform/desktop/pointer.hpp"

#include <utility>

namespace platform {

void Pointer::press(Contact contact, Report report) {
    wheel_.end();
    // Its release was lost.
    if (auto stale = fingers_.extract(contact)) stale.mapped().cancel();
    // try_emplace would keep an entry that is already there, so the stale one has to be out by
    // now.
    fingers_.try_emplace(contact, nextId_++, report, sink_);
}

void Pointer::move(Contact contact, Report report) {
    const auto finger = fingers_.find(contact);
    if (finger != fingers_.end()) finger->second.move(report);
}

void Pointer::lift(Contact contact, Report report) {
    if (auto finger = fingers_.extract(contact)) finger.mapped().lift(report);
}

void Pointer::turnWheel(float notches) {
    if (fingers_.empty()) wheel_.turn(notches);
}

void Pointer::advance(engine::Millis elapsed) {
    wheel_.advance(elapsed);
    for (auto& [contact, finger] : fingers_) finger.advance(elapsed);
}

void Pointer::cancelAll() {
    wheel_.end();
    for (auto& [contact, finger] : std::exchange(fingers_, {})) finger.cancel();
}

}  // namespace platform
