#pragma once

#include <compare>
#include <cstdint>
#include <map>

#include "platform/desktop/finger.hpp"
#include "platform/desktop/wheel_pinch.hpp"

namespace platform {

/// A finger as its device knows it.
struct Contact {
    std::int64_t device = 0;
    std::int64_t finger = 0;

    friend auto operator<=>(Contact, Contact) = default;
};

/// Turns the mouse, its wheel and the fingers on touch screens into the game's touches. Every touch
/// that begins also ends; reports of a contact that is not down are ignored.
class Pointer {
public:
    explicit Pointer(const TouchSink& sink) : sink_(sink), wheel_(sink) {}

    void press(Contact contact, Report report);
    void move(Contact contact, Report report);
    void lift(Contact contact, Report report);
    /// Ignored while a finger is down.
    void turnWheel(float notches);
    /// Once a frame, after that frame's reports.
    void advance(engine::Millis elapsed);
    void cancelAll();

private:
    TouchSink sink_;
    WheelPinch wheel_;
    std::map<Contact, Finger> fingers_;
    engine::TouchId nextId_ = 0;
};

}  // namespace platform
