/*
 * Empties SDL's event queue once per `pump` and hands each event to the window, pointer and key
 * handlers in turn, each of which picks out the types it knows. Window events end up in the
 * returned `News`, the others in `Input`. Mouse and finger positions take one path: both become
 * fractions of the window, then pixels, then content coordinates.
 */
#include "platform/desktop/window_events.hpp"

#include <SDL.h>

#include "platform/graphics/viewport.hpp"

namespace platform {

namespace {

// SDL's reserved id for the mouse keeps it apart from the touch devices. The finger stays 0, as
// there is only one.
constexpr Contact kMouse{.device = SDL_MOUSE_TOUCHID};

}  // namespace

WindowEvents::News WindowEvents::pump(bool pinches) {
    News news;
    // Stops at the event that closes the window; what is behind it stays in the queue.
    for (SDL_Event event; !news.closed && SDL_PollEvent(&event);) {
        onWindow(event, news);
        onPointer(event);
        onKey(event);
        if (event.type == SDL_MOUSEWHEEL && pinches && !input_.suspended()) {
            // Unlike the whole number in `y`, this one carries the fractions of a notch that fine
            // wheels report.
            input_.pointer().turnWheel(event.wheel.preciseY);
        }
        input_.updateDialog();
    }

    // Left on, an input method would swallow keys and put up its own windows.
    const bool typing = input_.dialog() && input_.dialog()->hasTextField();
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
    return news;
}

void WindowEvents::onPointer(const SDL_Event& event) {
    Pointer& pointer = input_.pointer();
    const std::uint32_t time = event.common.timestamp;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Sent with or without a button down; `Pointer` drops the moves of a contact that is
            // not pressed.
            return pointer.move(kMouse, mouseReport(event.motion.x, event.motion.y, time));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            input_.setFocused(true);
            return pointer.press(kMouse, mouseReport(event.button.x, event.button.y, time));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return pointer.lift(kMouse, mouseReport(event.button.x, event.button.y, time));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event);
    }
}

void WindowEvents::onFinger(const SDL_Event& event) {
    // SDL numbers the types -1 for unknown, 0 for a screen and above that for touch pads, so a
    // device of unknown type still counts as a screen.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a touch pad are not on the screen; they move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const Contact contact{finger.touchId, finger.fingerId};
    const Report where = report({finger.x, finger.y}, finger.timestamp);
    if (event.type == SDL_FINGERMOTION) return input_.pointer().move(contact, where);
    if (event.type == SDL_FINGERUP) return input_.pointer().lift(contact, where);
    input_.setFocused(true);
    input_.pointer().press(contact, where);
}

void WindowEvents::onKey(const SDL_Event& event) {
    DialogView* dialog = input_.dialog();
    if (event.type == SDL_TEXTINPUT && dialog) dialog->type(event.text.text);
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;

    const bool down = event.type == SDL_KEYDOWN;
    // Holding a key repeats its down event. Escape and Enter act on the first alone, while
    // Backspace takes the repeats too and goes on erasing.
    const bool fresh = down && !event.key.repeat;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
            if (fresh) input_.pressEscape();
            if (!down) input_.releaseEscape();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (fresh && dialog) dialog->confirm();
            break;
        case SDLK_BACKSPACE:
            if (down && dialog) dialog->eraseLetter();
            break;
    }
}

// Flags are only ever set here, so one `News` gathers what all events of a pump have asked for.
void WindowEvents::onWindow(const SDL_Event& event, News& news) {
    switch (event.type) {
        case SDL_QUIT: news.closed = true; break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: news.texturesLost = news.needsPainting = true; break;
        case SDL_WINDOWEVENT:
            news.needsPainting = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.setFocused(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_.setFocused(true);
            break;
    }
}

// With 1600 by 1200 pixels, the fraction (0.5, 0.5) is pixel (800, 600), which the viewport then
// maps into the content.
Report WindowEvents::report(engine::Vec2 fraction, std::uint32_t time) const {
    const engine::Size pixels = window_.pixels();
    const engine::Vec2 pixel{fraction.x * pixels.width, fraction.y * pixels.height};
    return {Viewport(content_, pixels).toContent(pixel), engine::Millis(time)};
}

// Mouse positions come in window units, not pixels. Dividing by the size in the same units gives a
// fraction that holds at any display density.
Report WindowEvents::mouseReport(int x, int y, std::uint32_t time) const {
    const engine::Size size = window_.size();
    return report({static_cast<float>(x) / size.width, static_cast<float>(y) / size.height}, time);
}

}  // namespace platform
